// Ostrabel transit guide and sanitary certificate typed by hand on the stand-alone form: every free line
// of the item area is cancelled with "X".
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/passo_unico.h"
#include "platform/data/query.h"
#include "platform/values/text.h"
#include "shell/texto.h"

namespace karvo::certificados {
namespace {

using namespace campo;
using Avulsa = TF_CertificadoInspecaoAvulsa;

// Lets PassoUnico walk the hand-typed rows through the same interface as report items. The getters
// read the query's current row, so they hold good only between primeiro() and fim(). The query is
// kept by reference and its own cursor is moved, so printing changes the position seen by other
// users of it.
class ItensAvulsos : public FonteItens {
public:
    explicit ItensAvulsos(TQuery& q)
        : q_(q)
    {
    }
    void primeiro() override { q_.First(); }
    bool fim() const override { return q_.Eof(); }
    void proximo() override { q_.Next(); }
    QString descricao() const override { return Texto(&q_, "DESCRICAO"); }
    double peso() const override { return Numero(&q_, "PESO"); }
    // The quantity comes from the VOLUME column.
    double quantidade() const override { return Numero(&q_, "VOLUME"); }
    QString natureza() const override { return Texto(&q_, "NATUREZA"); }

private:
    TQuery& q_;
};

// The observation, then cancel lines down to the last free line; an observation that finds no free line
// starts a new sheet.
class ObservacaoCancelamento : public Observacao {
public:
    // The text is taken by value and moved in because imprime eats it up line by line; one object
    // therefore serves one print.
    ObservacaoCancelamento(const Avulsa& f, QString texto, int fim, int coluna, bool fechaSempre)
        : f_(f)
        , texto_(std::move(texto))
        , fim_(fim)
        , coluna_(coluna)
        , fechaSempre_(fechaSempre)
    {
    }

    // Asks the memo and not texto_, so the answer stays the same while imprime shortens the text.
    bool segue(const PassoUnico&) const override { return !LinhasDoMemo(f_.Memo1).isEmpty(); }

    void fecha(PassoUnico& p) override
    {
        // The guide passes false and keeps the base class's way of closing; the rest of the method
        // is for the certificate.
        if (!fechaSempre_) {
            Observacao::fecha(p);
            return;
        }
        // The break comes first so that the rule has a free line. The emptiness test after it is
        // then made on the sheet as the break left it, and an empty sheet gets no rule.
        if (p.cheia())
            p.quebra(Ocasiao::QuebraRegua);
        if (!p.folha.vazia())
            p.regua();
    }

    void imprime(PassoUnico& p) override
    {
        // Ends once the text is used up and the sheet has reached fim_. A new sheet is opened only
        // with text still to print, as an empty text at fim_ ends the loop; cancel lines alone
        // never cause a break. Each pass relies on ImprimeLinhaPreenchida to shorten the text and
        // move the line on.
        while (!texto_.isEmpty() || p.folha.linha < fim_) {
            if (p.folha.linha >= fim_)
                p.quebra(Ocasiao::QuebraObservacao);
            ImprimeLinhaPreenchida(p.folha, coluna_, texto_);
        }
    }

private:
    const Avulsa& f_;
    QString texto_;
    // A row of the sheet, not a count of lines: it is compared with folha.linha.
    int fim_;
    int coluna_;
    bool fechaSempre_;
};

// Usable only in prints started through Imprime, which sets base.avulsa; the pointer is not tested
// here.
const Avulsa& A(const Bloco& b)
{
    return *b.avulsa;
}
// Declared in the unnamed namespace, so it is found before a function of the same name brought in
// by the using-directive, and both tables below mean this one. With both edits empty it gives a
// single space, not an empty text.
QString Temperatura(const Bloco& b)
{
    return A(b).Edit10 + QLatin1Char(' ') + A(b).Edit11;
}
// The separator is printed even when one or both edits are empty. Edit14 also has a field of its
// own in each table.
QString Lacre(const Bloco& b)
{
    return A(b).Edit6 + QStringLiteral(" / ") + A(b).Edit14;
}

// The fields come from the edits as typed, while weight and quantity are still worked out by the
// print. No entry has a condition, so an empty edit just gives an empty text.
const Campo kBlocoGuia[] = {
    {.linha = 27, .coluna = 18, .texto = [](const Bloco& b) -> QString { return A(b).Edit8; }},
    {.linha = 27, .coluna = 58, .texto = [](const Bloco& b) -> QString { return A(b).Edit9; }},
    {.linha = 27, .coluna = 76, .texto = Peso15},
    {.linha = 27, .coluna = 96, .texto = QuantidadePagina<9>},
    {.linha = 27, .coluna = 122, .texto = Temperatura},
    {.linha = 29, .coluna = 28, .texto = [](const Bloco& b) -> QString { return A(b).Edit12; }},
    {.linha = 29, .coluna = 84, .texto = [](const Bloco& b) -> QString { return A(b).Edit13; }},
    {.linha = 31, .coluna = 28, .texto = [](const Bloco&) -> QString { return QStringLiteral("CARIMBO OFICIAL"); }},
    {.linha = 31, .coluna = 84, .texto = [](const Bloco& b) -> QString { return A(b).Edit2; }},
    {.linha = 32, .coluna = 35, .texto = [](const Bloco& b) -> QString { return A(b).Edit14; }},
    {.linha = 32, .coluna = 86, .texto = [](const Bloco& b) -> QString { return A(b).Edit15; }},
    {.linha = 34, .coluna = 33, .texto = [](const Bloco& b) -> QString { return A(b).Edit3; }},
    {.linha = 34, .coluna = 84, .texto = [](const Bloco& b) -> QString { return A(b).Edit4; }},
    {.linha = 35, .coluna = 35, .texto = [](const Bloco& b) -> QString { return A(b).Edit5; }},
    {.linha = 35, .coluna = 84, .texto = Lacre},
    {.linha = 37, .coluna = 74, .texto = [](const Bloco& b) -> QString { return A(b).Edit7; }},
    {.linha = 39,
        .coluna = 72,
        .texto = [](const Bloco& b) -> QString { return Texto(A(b).Q_Empresa, "DESCRICAO_CIDADE"); }},
    {.linha = 39, .coluna = 98, .fonte = normal, .texto = DiaHoje},
    {.linha = 39, .coluna = 110, .fonte = normal, .texto = MesHoje},
    {.linha = 39, .coluna = 128, .fonte = normal, .texto = AnoHoje4},
};

// Differs from the guide in more than position: there is no city, and the year uses AnoHoje2
// instead of AnoHoje4.
const Campo kBlocoCertificado[] = {
    {.linha = 24, .coluna = 22, .texto = [](const Bloco& b) -> QString { return A(b).Edit8; }},
    {.linha = 24, .coluna = 52, .texto = [](const Bloco& b) -> QString { return A(b).Edit9; }},
    {.linha = 24, .coluna = 76, .texto = Peso15},
    {.linha = 24, .coluna = 97, .texto = QuantidadePagina<10>},
    {.linha = 24, .coluna = 116, .texto = Temperatura},
    {.linha = 26, .coluna = 86, .texto = [](const Bloco& b) -> QString { return A(b).Edit13; }},
    {.linha = 27, .coluna = 86, .texto = [](const Bloco& b) -> QString { return A(b).Edit2; }},
    {.linha = 28, .coluna = 36, .texto = [](const Bloco& b) -> QString { return A(b).Edit14; }},
    {.linha = 28, .coluna = 86, .texto = [](const Bloco& b) -> QString { return A(b).Edit15; }},
    {.linha = 29, .coluna = 29, .texto = [](const Bloco& b) -> QString { return A(b).Edit3; }},
    {.linha = 29, .coluna = 86, .texto = [](const Bloco& b) -> QString { return A(b).Edit4; }},
    {.linha = 30, .coluna = 30, .texto = [](const Bloco& b) -> QString { return A(b).Edit5; }},
    {.linha = 30, .coluna = 86, .texto = Lacre},
    {.linha = 31, .coluna = 61, .texto = [](const Bloco& b) -> QString { return A(b).Edit7; }},
    {.linha = 34, .coluna = 76, .fonte = normal, .texto = DiaHoje},
    {.linha = 34, .coluna = 86, .fonte = normal, .texto = MesHoje},
    {.linha = 34, .coluna = 126, .fonte = normal, .texto = AnoHoje2},
};

// Fifteen rows from 12 end on row 26, the value passed as fim for the guide, and kBlocoGuia
// follows on row 27. Without quebraPorNota the typed rows form one document.
const ParametrosPassoUnico kGuia = {
    .primeiraLinha = 12,
    .linhas = 15,
    .item = {.descricao = {5}, .peso = {76, 15}, .quantidade = {96, 9}, .natureza = {115}},
    .asteriscos = 74,
    .colunaRegua = 5,
};

// Twelve rows from 11 end on row 22, while the certificate passes 23 as fim, the row just above
// kBlocoCertificado. Changing linhas or primeiraLinha means revising that argument too.
const ParametrosPassoUnico kCertificado = {
    .primeiraLinha = 11,
    .linhas = 12,
    .item = {.descricao = {9}, .peso = {76, 15}, .quantidade = {97, 10}, .natureza = {110}},
    .continuacao = Continuacao::UltimaLinhaItem,
    .colunaContinua = 124,
    .asteriscos = 73,
    .colunaRegua = 9,
};

void Imprime(Avulsa& f, const ParametrosPassoUnico& parametros, std::span<const Campo> bloco, QString texto, int fim,
    int coluna, bool fechaSempre)
{
    // The items and the observation are declared before pu, so they are destroyed after it and
    // stay valid for the whole print.
    ItensAvulsos itens(*f.Q_Certificado_Avulsa);
    ObservacaoCancelamento observacao(f, std::move(texto), fim, coluna, fechaSempre);
    PassoUnico pu(*f.RDprint1, parametros, itens, observacao, bloco);
    // Only avulsa is set here, so a function that reads b.f does not belong in this file's tables.
    pu.base.avulsa = &f;
    pu.imprime();
}

} // namespace

void impressao_guia_transito_avulso_ostrabel(Avulsa*& formulario)
{
    Avulsa& f = *formulario;
    const QString memo = Trim(f.Memo1.Text);
    // The prefix is added only to a memo with text: "Carga mista" becomes "OBS:Carga mista", while
    // a blank memo gives an empty text and so nothing but cancel lines. Column 5 is that of the
    // descriptions in kGuia.
    Imprime(f, kGuia, kBlocoGuia, memo.isEmpty() ? QString() : QStringLiteral("OBS:") + memo, 26, 5, false);
}

void impressao_certificado_sanitario_avulso_ostrabel(Avulsa*& formulario)
{
    Avulsa& f = *formulario;
    // No prefix here. Column 9 matches the descriptions in kCertificado, and true selects the
    // closing that breaks a full sheet before drawing the rule.
    Imprime(f, kCertificado, kBlocoCertificado, Trim(f.Memo1.Text), 23, 9, true);
}

} // namespace karvo::certificados
