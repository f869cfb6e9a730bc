/*
 * Prints a certificate or guide from the report query and builds the field list of its page block.
 * The edible check picks one of two geometries, and one MarcacaoLote then walks the query once:
 * each row has its lots marked, is printed and moves the query on, and a full page gets its block
 * before the next row. The closing loop fills the last page with cancel lines and puts the
 * observation at its foot, over further pages if needed. The steps share the remaining text, the
 * band height and the last free line, so these are set before the first row.
 */
#include "certificates/marcacao_lote.h"

#include "certificates/layouts/comuns.h"
#include "platform/data/query.h"
#include "platform/values/text.h"
#include "shell/texto.h"

namespace karvo::certificados {
namespace {

class MarcacaoLote {
public:
    MarcacaoLote(Form& form, const TLayoutCertificadoLote& layout, bool comestivel)
        : f(form)
        , L(layout)
        , G(comestivel ? layout.comestivel : layout.naoComestivel)
        , comestivel_(comestivel)
        , folha(*form.RDprint1, G.primeiraLinha, G.linhas)
    {
    }

    void imprime()
    {
        TQuery* q = f.Q_Relatorio;
        const int N = G.linhas;
        q->First();
        referencias();
        observacao_ = textoObservacao();
        dimensionaBanda();

        // Counts the rows of the whole print and does not restart on a new page, so the band can
        // follow the products on the first page only. With N = 20 and a band of 3, row 17 is
        // followed by three band lines and row 18 opens the next page.
        int linhas = 0;
        while (!q->Eof()) {
            ++linhas;
            // Works on the query's current row, so it must run before item() moves to the next
            // one.
            MarcaLotesEntradaItem(f, TipoDocumentoCertificado(f), L.marcacao);
            // Tested only when another row is waiting: a page filled by the last row is closed by
            // the final block, not by a break.
            if (linhas + banda_ > N && folha.usadas() == N) {
                bloco(Ocasiao::QuebraItens);
                folha.novaPagina();
            }
            item();
            // The first page's band follows its last product line.
            while (linhas == N - banda_ && !observacao_.isEmpty() && folha.linha > ultimaLivre_ && folha.usadas() < N)
                linhaDaBanda();
        }
        // A print with more rows has used the text up on the first page and needs it whole again
        // on the last. With exactly N - banda_ rows the band is already out, and only what
        // exceeded it is still to print.
        if (linhas != N - banda_) {
            observacao_ = textoObservacao();
            if (banda_ == 0)
                dimensionaBanda();
        }
        // If a later page of 20 lines ends with 18 products and the band is 3, two band lines
        // follow them and the third goes to the next page, below 17 cancel lines.
        while (!observacao_.isEmpty() || folha.usadas() < N) {
            if (folha.usadas() >= N && !observacao_.isEmpty()) {
                bloco(Ocasiao::QuebraObservacao);
                folha.novaPagina();
                ultimaLivre_ = G.primeiraLinha + N - 1 - banda_;
            }
            if (folha.usadas() < N && folha.linha <= ultimaLivre_) {
                folha.imprime(coluna(G.itens.descricao), ReplicaCaractere(QLatin1Char('x'), L.largura));
                ++folha.linha;
            }
            if (folha.linha > ultimaLivre_ && folha.usadas() < N)
                linhaDaBanda();
        }
        bloco(Ocasiao::Final);
    }

private:
    int coluna(int c) const { return c + L.deslocamento; }

    // Typed values win over those of the first row. The layout's hook runs last, so it sees the
    // finished references and can replace any of them.
    void referencias()
    {
        TQuery* q = f.Q_Relatorio;
        ref.consignatario = Preferido(f.edit_consignatario, Texto(q, "CONSIGNATARIO"));
        ref.embarcador = Preferido(f.edit_embarcador, Texto(q, "EMBARCADOR"));
        ref.remetente = Preferido(f.edit_remetente, Texto(q, "REMETENTE"));
        if (f.edit_data_emissao.Value() > 0)
            ref.emissao = f.edit_data_emissao;
        else
            ref.emissao = L.dataDoRelatorio ? Data(q, "DATA_EMISSAO") : Hoje();
        ref.destino = Texto(q, "DESTINO");
        if (L.ajustaReferencias)
            L.ajustaReferencias(f, ref, comestivel_);
    }

    // Reads the observation column of the query's current row. When memo and column are both blank
    // the result is empty, which means no band.
    QString textoObservacao() const
    {
        const QString memo = L.memoSemAparar ? f.Memo1.Text : Trim(f.Memo1.Text);
        return Trim(memo + QLatin1Char(' ') + Texto(f.Q_Relatorio, "OBSERVACAO_CERTIFICADO"));
    }

    // The band holds the whole text, up to 8 lines; a longer text goes on over further pages.
    void dimensionaBanda()
    {
        const int n = int(observacao_.size());
        banda_ = n == 0 ? 0 : std::min(8, (n + L.largura - 1) / L.largura);
        ultimaLivre_ = G.primeiraLinha + G.linhas - 1 - banda_;
    }

    void linhaDaBanda()
    {
        if (!observacao_.isEmpty()) {
            folha.imprime(coluna(G.itens.descricao), RemoveQuebraLinha(Trim(observacao_.left(L.largura))));
            observacao_.remove(0, L.largura);
        }
        // Advances even without text, which lets the closing loop reach the end of the page.
        ++folha.linha;
    }

    void item()
    {
        TQuery* q = f.Q_Relatorio;
        const double peso = Numero(q, "PESO");
        const double quantidade = Numero(q, "QUANTIDADE");
        folha.imprime(coluna(G.itens.descricao), Texto(q, "DESCRICAO"));
        folha.imprime(coluna(G.itens.peso), Peso(peso));
        folha.imprime(coluna(G.itens.quantidade), Quantidade(quantidade, 10));
        folha.imprime(coluna(G.itens.natureza), Texto(q, "NATUREZA_VOLUME"));
        folha.soma(peso, quantidade);
        q->Next();
        ++folha.linha;
        VerificaConsignatarioDestinoDiversos(f);
    }

    void bloco(Ocasiao ocasiao)
    {
        Bloco b;
        b.f = &f;
        b.ref = &ref;
        b.peso = folha.peso;
        b.quantidade = folha.quantidade;
        b.ocasiao = ocasiao;
        b.deslocamento = L.deslocamento;
        b.comestivel = comestivel_;
        b.dadosCertificado = int(Inteiro(f.Q_Verifica_Imprime_Dados, "IMPRIME_DADOS_CERTIFICADO"));
        Imprime(folha.rd, G.bloco, b);
    }

    Form& f;
    const TLayoutCertificadoLote& L;
    const GeometriaLote& G;
    bool comestivel_;
    // Must stay declared after G, because members are initialised in declaration order and the
    // sheet takes its size from G.
    Folha folha;
    Referencias ref;
    QString observacao_;
    int banda_ = 0;
    int ultimaLivre_ = 0;
};

} // namespace

void ImprimeCertificadoMarcacaoLote(Form& f, const TLayoutCertificadoLote& layout)
{
    if (layout.antesDaVerificacao)
        layout.antesDaVerificacao(f);
    const bool comestivel = VerificaProdutoComestivel(f, layout.tagComestivel);
    if (layout.depoisDaVerificacao)
        layout.depoisDaVerificacao(f);
    MarcacaoLote(f, layout, comestivel).imprime();
}

namespace campo {

QString PlacasRod(const Bloco& b)
{
    return QStringLiteral("ROD: ") + b.col("PLACAS");
}

QString PlacaVeiculoRod(const Bloco& b)
{
    return QStringLiteral("ROD: ") + b.col("PLACA_VEICULO");
}

// The first source that applies wins: with CheckBox2 set, the typed establishment even if empty,
// then the report's establishment, the typed SIF and last the report's SIF.
QString OrigemLote(const Bloco& b)
{
    if (b.f->CheckBox2)
        return b.f->edtEstabelecimentoOrigem;
    const QString origem = b.col("ESTABELECIMENTO_ORIGEM");
    if (!origem.isEmpty())
        return origem;
    if (!Vazio(b.f->EdtSIF))
        return QStringLiteral("SIF - ") + b.f->EdtSIF;
    return QStringLiteral("SIF - ") + b.col("SIF");
}

// Compares text, not a number: "0" suppresses the temperature, but "0,0" or an empty text does
// not.
bool GrauInformado(const Bloco& b)
{
    return b.f->edGrau1 != QLatin1String("0");
}

} // namespace campo

// GeometriaLote holds only a span, so the returned vector must be kept for as long as a layout
// refers to it.
std::vector<Campo> BlocoLote(const PosicoesLote& p, Conteudo placas, Conteudo ano)
{
    using namespace campo;
    // Looks the place up by enum value, so the entries need not follow the order of CampoLote.
    auto c = [&p](CampoLote k, Conteudo texto, Condicao quando = nullptr) {
        return Campo{.linha = p[k].linha, .coluna = p[k].coluna, .texto = texto, .quando = quando};
    };
    return {
        c(LNotas, Notas),
        c(LSerie, Serie),
        c(LPeso, Peso15),
        c(LQuantidade, QuantidadePagina<10>),
        c(LTemperatura, Temperatura, GrauInformado),
        c(LEmbarque, PontoEmbarque),
        c(LRemetente, RemetenteRef),
        c(LMarca, Marca),
        c(LConsignatario, Consignatario),
        c(LOrigem, OrigemLote),
        c(LEmbarcador, EmbarcadorRef),
        c(LPlacas, placas),
        c(LDestino, Destino),
        c(LHoraLacre, HoraLacre, TemHoraLacre),
        c(LLacre, NumeroLacre),
        c(LVias, Vias, TemVias),
        c(LLocal, CidadeEmpresa30),
        c(LDia, DiaEmissao),
        c(LMes, MesEmissao),
        c(LAno, ano),
    };
}

} // namespace karvo::certificados
