// Yarnholt sanitary certificate and transit guide; the guide prints the grouped shipment with the body
// observation at the foot of every sheet.
#include "certificates/agrupado.h"
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/passo_unico.h"
#include "platform/data/query.h"
#include "platform/values/text.h"
#include "shell/texto.h"

namespace karvo::certificados {
namespace {

using namespace campo;

// Weight and quantity stand at columns 76 and 97, the same columns kCertificado gives to the
// items' weight and quantity, so a change in one table has to be made in the other too.
const Campo kBlocoCertificado[] = {
    {.linha = 24, .coluna = 22, .texto = NotasRelatorio},
    {.linha = 24, .coluna = 52, .texto = Serie},
    {.linha = 24, .coluna = 76, .texto = Peso15},
    {.linha = 24, .coluna = 97, .texto = QuantidadePagina<10>},
    {.linha = 24, .coluna = 116, .texto = Temperatura},
    {.linha = 26, .coluna = 86, .texto = RemetenteRef},
    {.linha = 27, .coluna = 86, .texto = ConsignatarioDiversos},
    {.linha = 28, .coluna = 86, .texto = EmbarcadorRef},
    {.linha = 29, .coluna = 29, .texto = MeioTransporte},
    {.linha = 29, .coluna = 86, .texto = DestinoDiversos},
    {.linha = 30, .coluna = 30, .texto = HoraLacre},
    {.linha = 30, .coluna = 86, .texto = NumeroLacre},
    {.linha = 31, .coluna = 61, .texto = Vias},
    {.linha = 34, .coluna = 76, .fonte = normal, .texto = DiaEmissao},
    {.linha = 34, .coluna = 86, .fonte = normal, .texto = MesEmissao},
    {.linha = 34, .coluna = 126, .fonte = normal, .texto = AnoEmissao2},
};

QString OrigemYarnholt(const Bloco& b)
{
    // The checkbox decides alone: when it is ticked, the typed establishment prints even if it is
    // blank and the query is not consulted.
    if (b.f->CheckBox2)
        return b.f->edtEstabelecimentoOrigem;
    const QString origem = b.col("ESTABELECIMENTO_ORIGEM");
    // An empty origin falls back to the inspection number of the same row, so a SIF of 123 prints
    // as "S.I.F 123".
    return !origem.isEmpty() ? origem : QStringLiteral("S.I.F ") + b.col("SIF");
}

const Campo kBlocoGuia[] = {
    {.linha = 27, .coluna = 18, .texto = NotasRelatorio},
    {.linha = 27, .coluna = 58, .texto = Serie},
    {.linha = 27, .coluna = 76, .texto = Peso15},
    {.linha = 27, .coluna = 96, .texto = QuantidadePagina<9>},
    {.linha = 27, .coluna = 122, .texto = Temperatura},
    {.linha = 29, .coluna = 28, .texto = PontoEmbarque},
    {.linha = 29, .coluna = 84, .texto = RemetenteRef},
    {.linha = 31, .coluna = 28, .texto = [](const Bloco&) -> QString { return QStringLiteral("CARIMBO OFICIAL"); }},
    {.linha = 31, .coluna = 84, .texto = ConsignatarioDiversos},
    {.linha = 32, .coluna = 35, .texto = OrigemYarnholt},
    {.linha = 32, .coluna = 86, .texto = EmbarcadorRef},
    {.linha = 34, .coluna = 33, .texto = MeioTransporte},
    {.linha = 34,
        .coluna = 86,
        .texto = [](const Bloco&) -> QString { return QStringLiteral("DIVERSOS"); },
        .quando = [](const Bloco& b) -> bool { return b.f->Diversos; }},
    {.linha = 34,
        .coluna = 84,
        .texto = [](const Bloco& b) -> QString { return b.col("DESTINO"); },
        .quando = [](const Bloco& b) -> bool { return !b.f->Diversos; }},
    {.linha = 35, .coluna = 35, .texto = HoraLacre},
    {.linha = 35, .coluna = 84, .texto = NumeroLacreSif},
    {.linha = 37, .coluna = 74, .texto = Vias, .quando = TemVias},
    {.linha = 39, .coluna = 72, .texto = [](const Bloco& b) -> QString { return b.col("CIDADE"); }},
    {.linha = 39, .coluna = 98, .fonte = normal, .texto = DiaEmissao},
    {.linha = 39, .coluna = 110, .fonte = normal, .texto = MesEmissao},
    {.linha = 39, .coluna = 128, .fonte = normal, .texto = AnoEmissao4},
};

const ParametrosPassoUnico kCertificado = {
    .primeiraLinha = 11,
    .linhas = 12,
    .item = {.descricao = {9}, .peso = {76, 15}, .quantidade = {97, 10}, .natureza = {110}},
    .continuacao = Continuacao::UltimaLinhaItem,
    .colunaContinua = 124,
    .asteriscos = 73,
    .colunaRegua = 9,
};

const ParametrosPassoUnico kGuia = {
    .primeiraLinha = 12,
    .linhas = 15,
    .item = {.descricao = {5}, .peso = {76, 15}, .quantidade = {96, 9}, .natureza = {115}},
    .asteriscos = 74,
    .colunaRegua = 5,
};

// The observation reserves the last R lines of every sheet's item area; the last sheet gets it after its
// items and cancel lines of "X" down to the end of the area.
class ObservacaoRodapeRemessa : public Observacao {
public:
    explicit ObservacaoRodapeRemessa(QString memo)
        : memo_(std::move(memo))
    {
        // The reserve has to be known before the first item prints, because aposItem() compares
        // against it from the first sheet on.
        reconstroi();
    }

    bool segue(const PassoUnico&) const override { return false; }

    void aposItem(PassoUnico& p) override
    {
        // The foot is due at the moment the used lines reach the area less the reserve: with 15
        // lines and 3 reserved, after the item that brings the sheet to 12. Without a memo nothing
        // is reserved and items may use the whole area.
        if (reservadas_ == 0 || p.folha.usadas() != p.p.linhas - reservadas_)
            return;
        // Each call to linha() has to take its piece off texto_, or this loop would not end.
        while (!texto_.isEmpty())
            linha(p);
        // The text has just been used up, so it is built again for the next sheet, which repeats
        // the whole observation.
        reconstroi();
    }

    void fecha(PassoUnico& p) override
    {
        // The closing rule is for shipments without a memo; with one, imprime() fills the rest of
        // the area instead. A full or an empty sheet gets no rule.
        if (memo_.isEmpty() && !p.cheia() && !p.folha.vazia())
            p.regua();
    }

    void imprime(PassoUnico& p) override
    {
        // The loop is bounded by the sheet and not by the text: once texto_ runs out, linha() goes
        // on with an empty text, and those lines are the cancel lines.
        while (!memo_.isEmpty() && !p.cheia())
            linha(p);
    }

private:
    void reconstroi()
    {
        // The 126 asterisks fill one whole line of the 126-character width, so "Obs:" starts on
        // the line after them.
        texto_ = ReplicaTexto(QStringLiteral("*"), 126) + QStringLiteral("Obs:") + memo_;
        // Division rounded up. A memo of 122 characters gives 126 + 4 + 122 = 252, exactly 2
        // lines; one character more gives 253 and 3 lines. An empty memo is forced to 0, since the
        // asterisks and the label alone would count as 2.
        reservadas_ = memo_.isEmpty() ? 0 : int((texto_.size() + 125) / 126);
    }

    void linha(PassoUnico& p) { ImprimeLinhaPreenchida(p.folha, 5, texto_); }

    QString memo_;
    QString texto_;
    int reservadas_ = 0;
};

} // namespace

void impressao_certificado_sanitario_yarnholt(Form*& formulario)
{
    Form& f = *formulario;
    TQuery* q = f.Q_Relatorio;
    q->First();
    Referencias ref;
    ref.consignatario = Texto(q, "CONSIGNATARIO");
    // Sender and shipper come from the report only when this call returns false; the consignee is
    // read from the report beforehand in either case.
    if (!ReferenciasMolvestra(f, ref)) {
        ref.remetente = Texto(q, "REMETENTE");
        ref.embarcador = Texto(q, "EMBARCADOR");
    }
    ref.emissao = Hoje();
    ItensDoRelatorio itens(f);
    ObservacaoPedacos observacao(f.Memo1.Text, !LinhasDoMemo(f.Memo1).isEmpty(), 126, 9, 3);
    PassoUnico pu(*f.RDprint2, kCertificado, itens, observacao, kBlocoCertificado);
    // The block's texts read the form and the references while printing, so both are set before
    // imprime().
    pu.base.f = &f;
    pu.ref = ref;
    pu.imprime();
}

void impressao_guia_transito_yarnholt(Form*& formulario)
{
    Form& f = *formulario;
    // Trimming makes a memo of blanks count as no memo, so it reserves no lines at the foot.
    ObservacaoRodapeRemessa observacao(Trim(f.Memo1.Text));
    TQuery* q = f.Q_Relatorio;
    // The report is reopened before First() and before any column is read, so the references come
    // from the first row of the grouped result.
    ReabreRelatorioAgrupado(*q);
    q->First();
    Referencias ref;
    ref.consignatario = Preferido(f.edit_consignatario, Texto(q, "CONSIGNATARIO"));
    // A date field with no positive value counts as not filled in, and today's date is used.
    ref.emissao = f.edit_data_emissao.Value() > 0 ? f.edit_data_emissao : Hoje();
    if (!ReferenciasMolvestra(f, ref)) {
        ref.remetente = Preferido(f.edit_remetente, Texto(q, "REMETENTE"));
        ref.embarcador = Preferido(f.edit_embarcador, Texto(q, "EMBARCADOR"));
    }
    ItensDoRelatorio itens(f);
    PassoUnico pu(*f.RDprint2, kGuia, itens, observacao, kBlocoGuia);
    pu.base.f = &f;
    pu.ref = ref;
    pu.imprime();
}

} // namespace karvo::certificados
