/*
 * Looks up the customers of one romaneio's orders in the taxpayer registry and shows the outcome
 * as a coloured fixed-width table. gerenciaConsultaClienteSefaz stores the number and opens the
 * dialog; the check itself runs from the first activation after the show. Rows get a Caso either
 * before the registry is asked or from its result code, and the matching Decisao drives the
 * writes, the line shown and the counters. The results stay in bloqueado, sMsg and
 * qtdeNaoConsultado. validarPedidosSemConsulta is a separate step that asks for the password of a
 * permitted account.
 */
#include "loading/dispatch/consulta_cliente_sefaz.h"

#include "loading/dispatch/decisao.h"
#include "loading/dispatch/expedicao_login.h"
#include "loading/dispatch/registros.h"
#include "loading/lists/instrucoes.h"
#include "platform/data/query.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QLayout>

#include <map>
#include <tuple>

namespace karvo {

TF_ExpedicaoNovoConsultaClienteSefaz* F_ExpedicaoNovoConsultaClienteSefaz = nullptr;

namespace {

// The border is 73 characters wide: columns of 8, 31, 17 and 12 plus five separators. The row
// prefix and the celula texts in decisao.cpp follow the same widths, so a change here has to be
// made there too.
constexpr auto kBorda = "+--------+-------------------------------+-----------------+------------+";
constexpr auto kCabecalho = "| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |";

// A query on the Data_Base connection with its text already set; the user of it still binds the
// parameter and calls Open.
struct Consulta : TQuery {
    explicit Consulta(const char* sql)
        : TQuery({}, QStringLiteral("Data_Base"))
    {
        SQL().SetText(QString::fromUtf8(sql));
    }
};

// The buyer of every order whose category asks for it, and the remittance customer of orders whose
// category makes a remittance note; on a list kept at the plant ("M") only the orders loaded there ("L").
constexpr auto kPedidosParaConsultar = R"(SELECT /*PRG #9001*/ PD.SEQUENCIAL_PEDIDO, 1 TIPO_CONSULTA, PD.CODIGO_EMPRESA,
       CL.CODIGO_CLIENTE, CL.CGC, CL.UF, RPAD(NVL(SUBSTR(CL.NOME_FANTAZIA, 1, 22), ' '), 22) NOME_FANTASIA,
       CL.TIPO_PESSOA
  FROM KARVO_VEN.PEDIDO PD
  JOIN KARVO_VEN.CATEGORIA_PEDIDO CP ON PD.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN KARVO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO
  JOIN KARVO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = CL.ID_ENTIDADE
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1
   AND (NVL(R.LOCAL_EXPEDICAO, ' ') <> 'M' OR PD.LOCAL_EXPEDICAO = 'L')
   AND NVL(E.IGNORAR_CONSULTA_SEFAZ, 0) = 0
UNION
SELECT PD.SEQUENCIAL_PEDIDO, 2 TIPO_CONSULTA, PD.CODIGO_EMPRESA,
       CL.CODIGO_CLIENTE, CL.CGC, CL.UF, RPAD(NVL(SUBSTR(CL.NOME_FANTAZIA, 1, 22), ' '), 22) NOME_FANTASIA,
       CL.TIPO_PESSOA
  FROM KARVO_VEN.PEDIDO PD
  JOIN KARVO_VEN.CATEGORIA_PEDIDO CP ON PD.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN KARVO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO
  JOIN KARVO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE_REMESSA
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = CL.ID_ENTIDADE
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND NVL(CP.GERAR_NOTA_REMESSA, 0) = 1
   AND PD.CODIGO_CLIENTE_REMESSA IS NOT NULL
   AND (NVL(R.LOCAL_EXPEDICAO, ' ') <> 'M' OR PD.LOCAL_EXPEDICAO = 'L')
   AND NVL(E.IGNORAR_CONSULTA_SEFAZ, 0) = 0
 ORDER BY 1, 2)";

} // namespace

TF_ExpedicaoNovoConsultaClienteSefaz::TF_ExpedicaoNovoConsultaClienteSefaz(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ExpedicaoNovoConsultaClienteSefaz"))
    , pnlTop(new TPanel(this, QStringLiteral("pnlTop")))
    , lblConsultandoRomaneio(
          new TLabel(pnlTop, QStringLiteral("lblConsultandoRomaneio"), QStringLiteral("Consultando Romaneio...")))
    , barraProgressoConsulta(new TWidget<QProgressBar>(pnlTop, QStringLiteral("barraProgressoConsulta")))
    , pnlCenter(new TPanel(this, QStringLiteral("pnlCenter")))
    , redtResultado(new TWidget<QTextEdit>(pnlCenter, QStringLiteral("redtResultado")))
{
    SetCaption(QStringLiteral("Consulta Cliente Sefaz"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    lblConsultandoRomaneio->SetFontColor(QColor(0, 0, 128));
    lblConsultandoRomaneio->SetBold(true);
    barraProgressoConsulta->setTextVisible(false);
    barraProgressoConsulta->setValue(0);
    redtResultado->setReadOnly(true);
    // Without wrapping each order stays on one line, which the table layout depends on.
    redtResultado->setLineWrapMode(QTextEdit::NoWrap);
    redtResultado->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixa(QStringLiteral("Lucida Console"));
    fixa.setStyleHint(QFont::TypeWriter);
    fixa.setFixedPitch(true);
    redtResultado->setFont(fixa);
    // Wide enough for the table's 73 columns and a screenful of lines.
    const QFontMetrics medida(fixa);
    redtResultado->setMinimumSize(medida.horizontalAdvance(QString(76, QLatin1Char('M'))) + 30, medida.height() * 20);
    pnlTop->SetContent(Column{lblConsultandoRomaneio, barraProgressoConsulta});
    pnlCenter->SetContent(Column{Grow{redtResultado}});
    pnlCenter->layout()->setContentsMargins(15, 15, 15, 15);
    SetClient(Column{pnlTop, Grow{pnlCenter}});

    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    // The query form is made once per dialog and serves every check that dialog runs.
    F_SEFAZ = expedicao::FabricaDeConsultaCadastro()(this);
}

TF_ExpedicaoNovoConsultaClienteSefaz::~TF_ExpedicaoNovoConsultaClienteSefaz()
{
    // The query form goes first, while the dialog handed to the factory as its dono is still
    // whole.
    F_SEFAZ.reset();
    // Another instance may have taken over the global pointer, so it is cleared only when it still
    // points here.
    if (F_ExpedicaoNovoConsultaClienteSefaz == this)
        F_ExpedicaoNovoConsultaClienteSefaz = nullptr;
}

void TF_ExpedicaoNovoConsultaClienteSefaz::FormShow()
{
    TF_Single_Form5::FormShow();
    // Rearms the check, so showing the same dialog again for another romaneio queries again.
    consultou_ = false;
    LimpaResultado();
}

void TF_ExpedicaoNovoConsultaClienteSefaz::FormActivate()
{
    // Activation comes again each time the window regains focus; the flag limits the check to one
    // run per showing.
    if (consultou_)
        return;
    // Set before the check starts, because the check processes messages between rows and an
    // activation arriving then would start a second run inside the first.
    consultou_ = true;
    executaConsultaSefaz();
}

void TF_ExpedicaoNovoConsultaClienteSefaz::gerenciaConsultaClienteSefaz(double romaneio)
{
    // Stored before ShowModal, since the check reads it from the activation handler and takes no
    // argument.
    romaneioConsulta = romaneio;
    if (RomaneioExigeConsulta(romaneio)) {
        ShowModal();
        return;
    }
    bloqueado = false;
    qtdeNaoConsultado = 0;
}

void TF_ExpedicaoNovoConsultaClienteSefaz::executaConsultaSefaz()
{
    ConsultaClientesRomaneio(romaneioConsulta);
}

bool TF_ExpedicaoNovoConsultaClienteSefaz::RomaneioExigeConsulta(double romaneio)
{
    // A category with no setting counts as 1. Two orders with settings null and 0 sum to 1, so the
    // list is checked; two orders with 0 sum to 0 and the dialog is never shown.
    Consulta q(R"(SELECT /*PRG #9001*/ SUM(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)) QTDE
  FROM KARVO_VEN.PEDIDO PD
  JOIN KARVO_VEN.CATEGORIA_PEDIDO CP ON PD.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)");
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsFloat() > 0;
}

void TF_ExpedicaoNovoConsultaClienteSefaz::adicionaBloqueado(double codigoCliente)
{
    bloqueado = true;
    // Converted to an integer first: QString::number on a double of 1234567 would give
    // 1.23457e+06. Codes are joined with a carriage return, and a customer blocked on two orders
    // is listed twice.
    const QString codigo = QString::number(static_cast<qint64>(codigoCliente));
    sMsg = sMsg.isEmpty() ? codigo : sMsg + QLatin1Char('\r') + codigo;
}

void TF_ExpedicaoNovoConsultaClienteSefaz::ConsultaClientesRomaneio(double romaneio)
{
    using namespace expedicao;
    // Results of an earlier check on the same dialog must not leak into this one.
    bloqueado = false;
    qtdeNaoConsultado = 0;
    sMsg.clear();
    // Orders not settled yet: unknown until the orders are read. A check that ends early counts every
    // order it did not settle (at least one) as an order it could not check.
    int pendentes = -1;
    try {
        // An order can give two rows: type 1 for the buyer and type 2 for the remittance customer,
        // sorted in that order. The totals below therefore count rows, not distinct orders.
        Consulta q(kPedidosParaConsultar);
        q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
        q.Open();
        // Possible even though the list required a check, for example when every customer's entity
        // is marked to be ignored. The return leaves both results at their cleared values, as
        // nothing was raised.
        if (q.IsEmpty()) {
            redtResultado->setPlainText(QStringLiteral("NÃO EXISTEM PEDIDOS PARA CONSULTAR"));
            return;
        }
        pendentes = q.RecordCount();
        barraProgressoConsulta->setMaximum(pendentes);
        lblConsultandoRomaneio->SetCaption(
            QStringLiteral("Consultando o Romaneio... ") + QString::number(static_cast<qint64>(romaneio)));
        AdicionaLinhaResultado(QString::fromUtf8(kBorda), Qt::black);
        AdicionaLinhaResultado(QString::fromUtf8(kCabecalho), Qt::black);
        AdicionaLinhaResultado(QString::fromUtf8(kBorda), Qt::black);

        // One registry request per customer in a check: the answer serves the customer's other orders.
        std::map<std::tuple<double, QString, QString>, std::pair<int, QString>> respostas;
        for (q.First(); !q.Eof(); q.Next()) {
            barraProgressoConsulta->setValue(barraProgressoConsulta->value() + 1);
            const double pedido = q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
            const int tipo = q.FieldByName(QStringLiteral("TIPO_CONSULTA")).AsInteger();
            const double empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
            const double cliente = q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat();
            const QString cgc = q.FieldByName(QStringLiteral("CGC")).AsString();
            const QString uf = q.FieldByName(QStringLiteral("UF")).AsString();
            // The prefix takes 42 characters: three bars, a dash, two numbers padded to 8 and a
            // name the query pads to 22. With the 31 of a celula that makes 73. A number above 8
            // digits is not cut and shifts the rest of its line.
            const QString prefixo = QStringLiteral("|") + QString::asprintf("%8lld", static_cast<long long>(pedido))
                + QStringLiteral("|") + QString::asprintf("%8lld", static_cast<long long>(cliente))
                + QStringLiteral("-") + q.FieldByName(QStringLiteral("NOME_FANTASIA")).AsString() + QStringLiteral("|");

            // Settled without the registry. These calls stand outside the inner try, so a failure
            // here ends the whole check instead of giving one error line.
            if (const auto caso = CasoSemConsulta(
                    SituacaoBloqueioCliente(cliente), q.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString())) {
                const Decisao& d = DecisaoDe(*caso);
                if (d.situacao)
                    AtualizaSituacaoSefazPedido(pedido, tipo, *d.situacao);
                if (d.bloqueia)
                    adicionaBloqueado(cliente);
                AdicionaLinhaResultado(prefixo + QString::fromUtf8(d.celula), d.cor);
                // Needed here as well, because continue skips the decrement at the end of the
                // loop.
                --pendentes;
                continue;
            }

            bool bloqueou = false;
            try {
                // The company is part of the key, so the same customer under two companies is
                // asked for twice.
                const auto chave = std::make_tuple(empresa, cgc, uf);
                auto resposta = respostas.find(chave);
                if (resposta == respostas.end()) {
                    const int resultado = F_SEFAZ->ConsultaCNPJ(empresa, cgc, uf);
                    // The raw answer is read at once, since the form holds only that of its last
                    // query. Nothing is stored when either call raises, so the customer's next
                    // order asks again; a returned code, even 9 for no communication, is reused.
                    resposta = respostas.emplace(chave, std::make_pair(resultado, F_SEFAZ->XMLCadastro())).first;
                }
                const Caso caso = CasoDoResultado(resposta->second.first);
                // An unknown code is raised so that it ends in the same handler as a failed query;
                // the Erro row has no celula to append.
                if (caso == Caso::Erro)
                    throw Exception(
                        QStringLiteral("Resultado desconhecido da consulta: %1").arg(resposta->second.first));
                const Decisao& d = DecisaoDe(caso);
                // The block is noted before any write. If a write then fails, the customer still
                // counts as blocked.
                if (d.bloqueia) {
                    bloqueou = true;
                    adicionaBloqueado(cliente);
                }
                // Done for each order, including those served by a stored answer, which is why the
                // raw text is kept beside the code.
                if (d.historico)
                    GravaOcorrenciaCliente(cliente, QString::fromUtf8(d.historico), cgc, resposta->second.second);
                if (d.gravaBloqueio)
                    GravaBloqueioCliente(cliente);
                if (d.situacao)
                    AtualizaSituacaoSefazPedido(pedido, tipo, *d.situacao);
                AdicionaLinhaResultado(prefixo + QString::fromUtf8(d.celula), d.cor);
                if (d.naoConsultado)
                    qtdeNaoConsultado += 1;
            } catch (const EAbort&) {
                // A silent abort stops the whole check; the handler below would turn it into an
                // error line and go on.
                throw;
            } catch (const std::exception&) {
                const Decisao& erro = DecisaoDe(Caso::Erro);
                AdicionaLinhaResultado(QString::fromUtf8(kLinhaDeErro), erro.cor);
                // A row already reported as blocked is not also counted as unchecked.
                if (!bloqueou)
                    qtdeNaoConsultado += 1;
            }
            --pendentes;
            // Lets the window repaint the new line and the progress bar while the loop holds the
            // thread.
            forms::ProcessMessages();
        }
        AdicionaLinhaResultado(QString::fromUtf8(kBorda), Qt::black);
    } catch (...) {
        // With 5 rows and an exception leaving the loop on the third, pendentes is 3 and all three
        // count as unchecked. If it is still -1 the rows were never read and 1 is added, so a
        // failed check cannot look complete.
        qtdeNaoConsultado += pendentes < 0 ? 1 : pendentes;
        throw;
    }
}

void TF_ExpedicaoNovoConsultaClienteSefaz::AdicionaLinhaResultado(const QString& texto, const QColor& cor)
{
    QTextCursor cursor(redtResultado->document());
    cursor.movePosition(QTextCursor::End);
    // The format is set in full for each line, so the colour of the line before does not carry
    // over.
    QTextCharFormat formato;
    formato.setForeground(cor);
    formato.setFontWeight(QFont::Normal);
    formato.setFontItalic(false);
    formato.setFontUnderline(false);
    // The first line goes into the block an empty document already has; a new block there would
    // leave a blank line on top.
    if (!redtResultado->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(texto, formato);
    // Moving the widget's own cursor to the end scrolls the newest line into view.
    redtResultado->setTextCursor(cursor);
}

void TF_ExpedicaoNovoConsultaClienteSefaz::LimpaResultado()
{
    barraProgressoConsulta->setValue(0);
    lblConsultandoRomaneio->SetCaption(QString());
    redtResultado->clear();
}

bool TF_ExpedicaoNovoConsultaClienteSefaz::validarPedidosSemConsulta()
{
    const romaneio::Instrucoes instrucoes(romaneio::Dialogo::Romaneio);
    // Does not return: Abort raises, so the code after a call runs only with the permission
    // granted.
    auto semPermissao = [] {
        MessageDlg(QStringLiteral("Usuário sem permissão para Liberar Romaneio"), mtWarning, {mbOK});
        Abort();
    };
    // Checked for the current user before any password is asked for.
    if (instrucoes.PermissaoUsuario(romaneio::Permissao::LiberaPedidoSemSintegra) != 1)
        semPermissao();

    bool conectou = false;
    QString usuario;
    {
        auto login = std::make_unique<TF_ExpedicaoLogin>(this);
        F_ExpedicaoLogin = login.get();
        try {
            login->ShowModal();
        } catch (...) {
            // Whatever leaves the login dialog as an exception becomes a silent abort, so the
            // release does not go on.
            Abort();
        }
        // Copied out before the block ends, because the dialog and its fields are destroyed there.
        // After a cancel this is false, the second permission check is skipped and the method
        // returns false.
        conectou = login->Conectou;
        usuario = login->Usuario->Text();
    }
    // The password proves the typed account, so that account must hold the permission as well.
    if (conectou && instrucoes.PermissaoUsuario(romaneio::Permissao::LiberaPedidoSemSintegra, usuario) != 1)
        semPermissao();
    return conectou;
}

} // namespace karvo
