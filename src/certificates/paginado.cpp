/*
 * Prints a report as pages of item lines, with the observation after the last item, and supplies
 * the page block and helpers that layouts plug in. Paginado::imprime fixes the references and the
 * column shift, marks the lots, then prints each row and advances. Every advance copies the
 * running sums to the form, where BlocoDoFormulario picks them up, so a block must come after the
 * advance of the last line it covers. Breaks are made only when something more has to be printed,
 * and the final block closes whatever sheet is then current.
 */
#include "certificates/paginado.h"

#include "certificates/lotes.h"
#include "platform/data/query.h"
#include "platform/values/text.h"
#include "shell/texto.h"

namespace karvo::certificados {

// The layout is kept by reference and must outlive this object.
Paginado::Paginado(Form& form, const LayoutPaginado& layout)
    : f(form)
    , L(layout)
    , folha(*form.RDprint1, layout.primeiraLinha, layout.linhasPorPagina)
{
}

void Paginado::imprime()
{
    TQuery* q = f.Q_Relatorio;
    q->First();
    const QString consignatario = Texto(q, "CONSIGNATARIO");
    switch (L.consignatario) {
    case LayoutPaginado::Consignatario::PrimeiraLinha:
        ref.consignatario = consignatario;
        break;
    case LayoutPaginado::Consignatario::Digitado:
        ref.consignatario = Preferido(f.edit_consignatario, consignatario);
        break;
    case LayoutPaginado::Consignatario::Aparado:
        ref.consignatario = Vazio(f.edit_consignatario) ? consignatario : Trim(f.edit_consignatario);
        break;
    }
    ref.destino = Texto(q, "DESTINO");
    ref.remetente = Preferido(f.edit_remetente, Texto(q, "REMETENTE"));
    ref.embarcador = Preferido(f.edit_embarcador, Texto(q, "EMBARCADOR"));
    ref.emissao = f.edit_data_emissao.Value() > 0 ? f.edit_data_emissao : Hoje();

    // An empty report marks no lots, yet the observation and the closing block still print.
    if (!q->IsEmpty())
        MarcaLotesEntradaPedidos(f, TipoDocumentoCertificado(f), L.tag6111);

    deslocamento = L.deslocamento;
    // The second shift replaces the first and is not added to it, so a layout that wants the same
    // shift under both methods must set both fields.
    if (L.deslocamentoMetodoC != L.deslocamento && MetodoC())
        deslocamento = L.deslocamentoMetodoC;

    int impressas = 0;
    while (!q->Eof()) {
        if (!L.umaPagina && folha.cheia())
            quebraPagina();
        item();
        ++impressas;
    }
    // The count runs over all pages, while the line is that of the last item on the current sheet.
    // It is read here, before the rule or the observation can start another sheet.
    if (L.continua && impressas > 9)
        folha.rd.ImpF(folha.ultimaLinhaItem, deslocamento + 140, QStringLiteral("FINALIZADO   "), comp17);

    // Rule line: not on an empty page, and not when a full page has nothing after it.
    if (!LinhasDoMemo(f.Memo1).isEmpty() || folha.usadas() < L.linhasPorPagina) {
        if (!L.umaPagina && folha.cheia())
            quebraPagina();
        if (!folha.vazia()) {
            folha.imprime(deslocamento + L.colunaRegua, ReplicaCaractere(QLatin1Char('*'), L.asteriscos), normal);
            ++folha.linha;
        }
    }
    observacoes();
    L.bloco(*this);
}

// The block and the mark belong to the sheet being left, so both are printed before novaPagina.
void Paginado::quebraPagina()
{
    L.bloco(*this);
    if (L.continua)
        folha.rd.ImpF(folha.ultimaLinhaItem, deslocamento + 140, QStringLiteral("CONTINUA..."), comp17);
    folha.novaPagina();
}

void Paginado::item()
{
    ImprimeLinhaItem(folha, f.Q_Relatorio, L.itens, deslocamento);
    AvancaLinhaItem(f, folha, ref);
}

void ImprimeLinhaItem(Folha& folha, TQuery* q, const ColunasItem& c, int deslocamento)
{
    const double peso = Numero(q, "PESO");
    const double quantidade = Numero(q, "QUANTIDADE");
    folha.imprime(deslocamento + c.descricao, Texto(q, "DESCRICAO"));
    folha.imprime(deslocamento + c.peso, Peso(peso));
    folha.imprime(deslocamento + c.quantidade, Quantidade(quantidade, c.larguraQuantidade));
    folha.imprime(deslocamento + c.natureza, Texto(q, "NATUREZA_VOLUME"));
    folha.soma(peso, quantidade);
}

// Call it after ImprimeLinhaItem, which reads the row that Next leaves behind and adds the sums
// copied here. The item's line is saved before the increment because the continuation marks are
// placed on it.
void AvancaLinhaItem(Form& f, Folha& folha, const Referencias& ref)
{
    f.Q_Relatorio->Next();
    folha.ultimaLinhaItem = folha.linha;
    ++folha.linha;
    f.ConsignatarioAlternativo = ref.consignatario;
    f.DestinoAlternativo = ref.destino;
    f.QuantidadePagina = folha.quantidade;
    f.PesoPagina = folha.peso;
    VerificaConsignatarioDestinoDiversos(f);
}

void Paginado::observacoes()
{
    if (L.observacao == ObservacaoPaginada::LinhasDoMemo) {
        const QStringList linhas = LinhasDoMemo(f.Memo1);
        for (int i = 0; i < linhas.size(); ++i) {
            if (!L.umaPagina && folha.cheia())
                quebraPagina();
            if (i == 0 || folha.vazia())
                folha.imprime(deslocamento + 6, QStringLiteral("OBS : "), normal);
            // Label and text share one column; the six leading blanks keep the text clear of the
            // six characters of "OBS : ".
            folha.imprime(deslocamento + 6, QStringLiteral("      ") + linhas[i], normal);
            ++folha.linha;
        }
        return;
    }
    // Three pieces of 126 characters; the rest of the text does not fit the form.
    const QString texto = f.Memo1.Text;
    const qsizetype n = Length(Trim(texto));
    // The pieces start at characters 1, 127 and 253, and each prints if the trimmed length reaches
    // its start: 252 characters give two pieces, 253 give a third of one character. The cuts
    // themselves are made in the untrimmed text.
    const bool imprime[3] = {n >= 1, n > 126, n >= 253};
    for (int k = 0; k < 3; ++k) {
        if (!imprime[k])
            continue;
        if (folha.cheia())
            quebraPagina();
        folha.imprime(deslocamento + 15, RemoveQuebraLinha(Trim(Copy(texto, 1 + 126 * k, 126))));
        ++folha.linha;
    }
}

// Takes consignee and destination from the form, not from `p.ref`, and leaves sender and shipper
// unset in the references it passes. Without a typed date it uses the report's DATA_EMISSAO,
// whereas Paginado::imprime falls back to today.
void BlocoDoFormulario(Paginado& p, std::span<const Campo> campos, bool somasDaPagina)
{
    Form& f = p.f;
    Bloco b;
    b.f = &f;
    b.sifs = &p.sifs;
    b.metodoC = MetodoC();
    // This overwrites the form's totals, so later readers of those fields see the page sums as
    // well.
    if (somasDaPagina && b.metodoC) {
        f.TotalQuantidade = f.QuantidadePagina;
        f.TotalPeso = f.PesoPagina;
    }
    Referencias ref;
    ref.consignatario = f.ConsignatarioReferencia;
    ref.destino = f.DestinoReferencia;
    ref.emissao = f.edit_data_emissao.Value() > 0 ? f.edit_data_emissao : Data(f.Q_Relatorio, "DATA_EMISSAO");
    b.ref = &ref;
    b.peso = f.TotalPeso;
    b.quantidade = f.TotalQuantidade;
    b.deslocamento = f.DeslocamentoColuna;
    b.dadosCertificado = int(Inteiro(f.Q_Verifica_Imprime_Dados, "IMPRIME_DADOS_CERTIFICADO"));
    Imprime(*f.RDprint1, campos, b);
}

namespace {

QStringList Sifs(const Bloco& b, QChar juncao)
{
    SifsDaImpressao proprios;
    QStringList r;
    // The separator goes before every number, the first included: 12 and 34 with a comma give
    // ",12" and ",34".
    for (const QString& numero : (b.sifs ? *b.sifs : proprios).numeros(b.f->Q_SIF))
        r << juncao + numero;
    return r;
}

} // namespace

QStringList SifsComEspaco(const Bloco& b)
{
    return Sifs(b, QLatin1Char(' '));
}

QStringList SifsComVirgula(const Bloco& b)
{
    return Sifs(b, QLatin1Char(','));
}

bool UsaRodapeGuia(Form& f)
{
    return Inteiro(f.Q_Verifica_Imprime_Dados, "IMPRIME_DADOS_CERTIFICADO") == 1
        && Inteiro(f.Q_Verifica_Imprime_Dados, "SOMA_FRETE_NOTA") == 0;
}

} // namespace karvo::certificados
