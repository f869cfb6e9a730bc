// Ostrabel sanitary certificate and transit guide, one document per invoice over the grouped report.
#include "certificates/agrupado.h"
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/passo_unico.h"
#include "platform/data/query.h"
#include "platform/values/text.h"
#include "shell/banco.h"
#include "shell/texto.h"

namespace karvo::certificados {
namespace {

using namespace campo;

// Read from the references and not from the current row: the sender is set once before imprime(),
// and the hooks that run on a change of invoice leave it alone. The shipper below works the same
// way.
QString Remetente(const Bloco& b)
{
    return b.ref->remetente;
}
QString Embarcador(const Bloco& b)
{
    return b.ref->embarcador;
}

// The totals on row 24 use columns 76 and 97, as the items do in kCertificado, whose twelve rows
// from 11 end on row 22.
const Campo kBlocoCertificado[] = {
    {.linha = 24, .coluna = 22, .texto = NotaFechada},
    {.linha = 24, .coluna = 52, .texto = Serie},
    {.linha = 24, .coluna = 76, .texto = Peso15},
    {.linha = 24, .coluna = 97, .texto = QuantidadePagina<10>},
    {.linha = 24, .coluna = 116, .texto = Temperatura},
    {.linha = 26, .coluna = 86, .texto = Remetente},
    {.linha = 27, .coluna = 86, .texto = ConsignatarioDiversos},
    {.linha = 28, .coluna = 86, .texto = Embarcador},
    {.linha = 29, .coluna = 29, .texto = MeioTransporte},
    {.linha = 29, .coluna = 86, .texto = DestinoRefDiversos},
    {.linha = 30, .coluna = 30, .texto = HoraLacre},
    {.linha = 30, .coluna = 86, .texto = NumeroLacre},
    {.linha = 31, .coluna = 61, .texto = Vias},
    {.linha = 34, .coluna = 76, .fonte = normal, .texto = DiaEmissao},
    {.linha = 34, .coluna = 86, .fonte = normal, .texto = MesEmissao},
    {.linha = 34, .coluna = 126, .fonte = normal, .texto = AnoEmissao2},
};

// Starts on row 27, directly after the fifteen item rows 12 to 26 of kGuia, with no spare row
// between. The two destination entries on row 34 have opposite conditions on Diversos, so one of
// them prints, at column 86 or at 84.
const Campo kBlocoGuia[] = {
    {.linha = 27, .coluna = 18, .texto = NotaFechada},
    {.linha = 27, .coluna = 58, .texto = Serie},
    {.linha = 27, .coluna = 76, .texto = Peso15},
    {.linha = 27, .coluna = 96, .texto = QuantidadePagina<9>},
    {.linha = 27, .coluna = 122, .texto = Temperatura},
    {.linha = 29, .coluna = 28, .texto = [](const Bloco& b) -> QString { return b.col("PONTO_EMBARQUE"); }},
    {.linha = 29, .coluna = 84, .texto = Remetente},
    {.linha = 31, .coluna = 28, .texto = [](const Bloco&) -> QString { return QStringLiteral("CARIMBO OFICIAL"); }},
    {.linha = 31, .coluna = 84, .texto = ConsignatarioDiversos},
    {.linha = 32,
        .coluna = 35,
        .texto = [](const Bloco& b) -> QString {
            const QString origem = b.col("ESTABELECIMENTO_ORIGEM");
            // An empty origin gives way to the inspection number: with SIF "123" the field reads
            // "S.I.F 123".
            return !origem.isEmpty() ? origem : QStringLiteral("S.I.F ") + b.col("SIF");
        }},
    {.linha = 32, .coluna = 86, .texto = Embarcador},
    {.linha = 34, .coluna = 33, .texto = MeioTransporte},
    {.linha = 34,
        .coluna = 86,
        .texto = [](const Bloco&) -> QString { return QStringLiteral("DIVERSOS"); },
        .quando = [](const Bloco& b) -> bool { return b.f->Diversos; }},
    {.linha = 34,
        .coluna = 84,
        .texto = [](const Bloco& b) -> QString { return b.ref->destino; },
        .quando = [](const Bloco& b) -> bool { return !b.f->Diversos; }},
    {.linha = 35, .coluna = 35, .texto = HoraLacre},
    {.linha = 35, .coluna = 84, .texto = NumeroLacreSif},
    {.linha = 37, .coluna = 74, .texto = Vias},
    {.linha = 39, .coluna = 98, .fonte = normal, .texto = DiaEmissao},
    {.linha = 39, .coluna = 110, .fonte = normal, .texto = MesEmissao},
    {.linha = 39, .coluna = 128, .fonte = normal, .texto = AnoEmissao4},
};

// quebraPorNota is what makes the grouped report one document per invoice; ObservacaoRodapeNota
// counts on it, as it keeps its text and item count per invoice.
const ParametrosPassoUnico kCertificado = {
    .primeiraLinha = 11,
    .linhas = 12,
    .item = {.descricao = {9}, .peso = {76, 15}, .quantidade = {97, 10}, .natureza = {110}},
    .quebraPorNota = true,
    .continuacao = Continuacao::LinhaAtual,
    .colunaContinua = 124,
    .asteriscos = 126,
    .colunaRegua = 9,
    .fonteRegua = comp17,
};

const ParametrosPassoUnico kGuia = {
    .primeiraLinha = 12,
    .linhas = 15,
    .item = {.descricao = {5}, .peso = {76, 15}, .quantidade = {96, 9}, .natureza = {115}},
    .quebraPorNota = true,
    .asteriscos = 74,
    .colunaRegua = 5,
};

// The observation (body memo and the invoice's order observation) fills the foot of the item area on
// every sheet: its lines, then lines of "X" down to the area's end. A text longer than the sheet goes on
// over a new one.
class ObservacaoRodapeNota : public Observacao {
public:
    // The memo is read once, here, so a later change to it does not reach the print. The form is
    // kept by reference and must outlive this object.
    explicit ObservacaoRodapeNota(const Form& f)
        : f_(f)
        , memo_(Trim(f.Memo1.Text))
    {
    }

    // Nothing is left to follow the items: aposItem has already printed the observation inside the
    // item area, which is also why imprime is empty.
    bool segue(const PassoUnico&) const override { return false; }

    // Needs the query to stand on a row of the new invoice already, because TextoInteiro reads the
    // order observation from the current row.
    void novaNota(PassoUnico&) override
    {
        contagem_ = 0;
        const QString inteiro = TextoInteiro();
        textoDaNota_ = ReplicaTexto(QStringLiteral("*"), 126) + QStringLiteral("Obs:") + inteiro;
        // Division rounded up to lines of 126 characters. The row of asterisks fills the first
        // line, so a text of 200 gives 126 + 4 + 200 = 330 and (330 + 125) / 126 = 3 lines. Zero
        // stands for no observation, and then aposItem prints nothing.
        reservadas_ = inteiro.isEmpty() ? 0 : int((textoDaNota_.size() + 125) / 126);
        texto_ = textoDaNota_;
    }

    // Prints the observation at one of two moments: when just the reserved lines are left on the
    // sheet, or after the invoice's last item. With 12 lines and 3 reserved, the first comes at 9
    // used lines. The test is for equality, so it relies on being asked after each item and on an
    // item taking one line.
    void aposItem(PassoUnico& p) override
    {
        ++contagem_;
        if (reservadas_ == 0)
            return;
        // The item total comes from the current row, so this has to run before the query moves on
        // to the next invoice.
        const bool fimDaNota = Certificados(p) == contagem_;
        if (p.folha.usadas() != p.p.linhas - reservadas_ && !fimDaNota)
            return;
        // Goes on while there is text or a free line. A full sheet is broken only when text
        // remains, since with none left the loop ends there; the "X" lines therefore never open a
        // new sheet.
        while (!texto_.isEmpty() || p.folha.usadas() < p.p.linhas) {
            if (p.folha.usadas() >= p.p.linhas)
                p.quebra(Ocasiao::QuebraObservacao);
            ImprimeLinhaPreenchida(p.folha, 9, texto_);
        }
        // The loop has used up texto_; restoring it lets the next sheet of the same invoice carry
        // the whole observation again.
        texto_ = textoDaNota_;
    }

    void fecha(PassoUnico& p) override
    {
        // With an observation the foot is already filled, so the rule is drawn only without one,
        // and only on a sheet that has items and room left.
        if (TextoInteiro().isEmpty() && !p.cheia() && !p.folha.vazia())
            p.regua();
    }

    void imprime(PassoUnico&) override { }

private:
    QString TextoInteiro() const
    {
        // The outer trim drops the joining space when one part is empty, so two empty parts give
        // an empty text, which is what the tests for "no observation" depend on.
        return Trim(memo_ + QLatin1Char(' ') + Texto(f_.Q_Relatorio, "OBSERVACAO_CERTIFICADO"));
    }
    static qint64 Certificados(const PassoUnico& p) { return Inteiro(p.base.f->Q_Relatorio, "QTDE_ITEM_NOTA"); }

    const Form& f_;
    QString memo_;
    QString textoDaNota_;
    QString texto_;
    int reservadas_ = 0;
    int contagem_ = 0;
};

// Each invoice's document names its own consignee and destination.
void ReferenciasDaNota(PassoUnico& p)
{
    TQuery* q = p.base.f->Q_Relatorio;
    p.ref.consignatario = Preferido(p.base.f->edit_consignatario, Texto(q, "CONSIGNATARIO"));
    p.ref.destino = Texto(q, "DESTINO");
}

// For the guide: a consignee typed on the form is not consulted, unlike in ReferenciasDaNota.
void ReferenciasDaNotaSemEdicao(PassoUnico& p)
{
    TQuery* q = p.base.f->Q_Relatorio;
    p.ref.consignatario = Texto(q, "CONSIGNATARIO");
    p.ref.destino = Texto(q, "DESTINO");
}

} // namespace

void impressao_certificado_sanitario_ostrabel(Form*& formulario)
{
    Form& f = *formulario;
    // The report is reopened first because the references below are taken from its current row.
    ReabreRelatorio(*f.Q_Relatorio, ConsultaNotasAgrupadas(true));
    TQuery* q = f.Q_Relatorio;
    ItensDoRelatorio itens(f);
    ObservacaoRodapeNota observacao(f);
    PassoUnico pu(*f.RDprint2, kCertificado, itens, observacao, kBlocoCertificado);
    pu.base.f = &f;
    pu.aoMudarNota = ReferenciasDaNota;
    // Called by hand for the first invoice, so its references are in place before
    // ReferenciasMolvestra gets them and before printing starts; the hook serves the changes of
    // invoice.
    ReferenciasDaNota(pu);
    // When this returns true, the sender and shipper it leaves in pu.ref stand, and neither the
    // edits nor the report row are consulted for them.
    if (!ReferenciasMolvestra(f, pu.ref)) {
        pu.ref.remetente = Preferido(f.edit_remetente, Texto(q, "REMETENTE"));
        pu.ref.embarcador = Preferido(f.edit_embarcador, Texto(q, "EMBARCADOR"));
    }
    // A date typed on the form wins; an empty one, with a value of zero, gives the server's date
    // and time.
    pu.ref.emissao = f.edit_data_emissao.Value() > 0 ? f.edit_data_emissao : DataHoraServidor();
    pu.imprime();
}

void impressao_guia_transito_ostrabelbel(Form*& formulario)
{
    Form& f = *formulario;
    // The memo keeps the filled text, cut to its ten lines: printing again gives the same lines.
    RecarregaClausulaIn(f);
    ReabreRelatorio(*f.Q_Relatorio, ConsultaNotasAgrupadas(false));
    TQuery* q = f.Q_Relatorio;
    ItensDoRelatorio itens(f);
    // The memo is cut to 10 lines, fewer than the 15 item rows of kGuia. The text column 9 leaves
    // four columns after the label at 5.
    ObservacaoLinhasMemo observacao(f.Memo1,
        {.colunaRotulo = 5,
            .fonteRotulo = comp17,
            .colunaTexto = 9,
            .fonteTexto = normal,
            .preenchimentos = 2016,
            .preencheVazio = false,
            .maximoLinhas = 10,
            .linhasPagina = 12,
            .pedacosDoTexto = true});
    PassoUnico pu(*f.RDprint2, kGuia, itens, observacao, kBlocoGuia);
    pu.base.f = &f;
    pu.aoMudarNota = ReferenciasDaNotaSemEdicao;
    ReferenciasDaNotaSemEdicao(pu);
    if (!ReferenciasMolvestra(f, pu.ref)) {
        pu.ref.remetente = Texto(q, "REMETENTE");
        pu.ref.embarcador = Texto(q, "EMBARCADOR");
    }
    // The guide is dated today whatever the form's issue date says, unlike the certificate.
    pu.ref.emissao = Hoje();
    pu.imprime();
}

} // namespace karvo::certificados
