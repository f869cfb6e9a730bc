// Every statement of the requests and releases that the order detail hands to a dialog fails once: the
// credit-limit request of the order's customer, and the release by hand of an order whose registry query
// failed. Beside each operation: the writes its failure may leave, and why they may.
#include "orders/credit_requests/solicitacao_limite.h"
#include "orders/detail/detalhe.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "shell/login_confirmacao.h"
#include "tests/failures/cenas.h"
#include "tests/failures/laco.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

// "Solicitar &Crédito" for customer 30006: the request's detail opens on a new row with the customer fixed,
// the clerk types the limit and the reason and saves; a save that fails leaves the form open, and the clerk
// then leaves it without saving. The row goes in with one insert.
class SolicitaCredito final : public NaSessao {
public:
    SessaoDePedidos s;
    SessaoDePedidos& sessao() override { return s; }
    QString linhas() override
    {
        return LinhasPg(s.banco,
            QStringLiteral("select 'solicitacao ' || l.codigo_cliente || ' ' || c.key || '=' || %1 from "
                           "karvo_fin.limite_solicitacao l, jsonb_each_text(to_jsonb(l) - 'id_limite_solicitacao') c "
                           "where l.codigo_cliente = 30006 order by 1")
                .arg(kValor));
    }
    void executa() override
    {
        forms::SetModalFormHook([this](TForm& f) {
            auto& d = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(f);
            d.MainTable->FieldByName(QStringLiteral("VALOR_SOLICITADO")).SetAsFloat(25000);
            d.MainTable->FieldByName(QStringLiteral("MOTIVO")).SetAsString(QStringLiteral("Abertura de nova loja"));
            if (!forms::Guard([&] { d.B_Grava->Click(); })) {
                s.responde({mrNo}); // "Dados alterados": leave without saving
                d.Close();
            }
        });
        struct Solta {
            ~Solta() { forms::SetModalFormHook({}); }
        } solta;
        pedidos::SolicitaLimiteCreditoDoPedido(nullptr, 30006);
    }
};

// "Habilitar Pedido" on order 100115, whose registry query failed: a supervisor confirms with her own
// login (a connection of its own, which the loop does not fail), the reason is given, and the header is
// saved with the situation "F" and the customer occurrence that records the reason, in the save's
// transaction: all or nothing, and the form's situation text and button follow what stayed.
class HabilitaPedido final : public NoDetalhe {
public:
    HabilitaPedido()
        : NoDetalhe(100115)
    {
        p.sessao.sql(QStringLiteral(R"(
            CREATE ROLE "KARVO_LIBERA_%1" LOGIN PASSWORD 'senha certa';
            GRANT karvo_user TO "KARVO_LIBERA_%1";
            insert into karvo_rh.funcionario (codigo_funcionario, nome, username, libera_pedido_sem_sintegra)
            values (71702, 'SUPERVISORA COMERCIAL', 'KARVO_LIBERA_%1', 1);)")
                         .arg(sufixo()));
        p.detalhe->Chamadas.MotivoSintegra = [](QString& motivo) {
            motivo = QStringLiteral("IE DO CLIENTE EM ATUALIZAÇÃO NA SEFAZ");
            return true;
        };
    }
    ~HabilitaPedido() override { p.sessao.sql(QStringLiteral(R"(DROP ROLE "KARVO_LIBERA_%1";)").arg(sufixo())); }
    QString sufixo() { return p.sessao.banco.nome().right(6).toUpper(); }
    QString linhas() override
    {
        return NoDetalhe::linhas() + u'\n'
            + LinhasPg(p.sessao.banco,
                QStringLiteral("select 'ocorrencia ' || o.codigo_cliente || ' ' || o.historico || ' ' || o.usuario "
                               "from karvo_fin.ocorrencia_cliente o where o.codigo_cliente = 30001 order by 1"));
    }
    void executa() override
    {
        forms::SetModalFormHook([this](TForm& f) {
            auto& l = dynamic_cast<TF_Login_Confirmacao&>(f);
            l.Usuario->SetText(QStringLiteral("KARVO_LIBERA_") + sufixo());
            l.Senha->SetText(QStringLiteral("senha certa"));
            l.B_OKClick();
            if (!l.conectou)
                l.B_CancelaClick();
        });
        struct Solta {
            ~Solta() { forms::SetModalFormHook({}); }
        } solta;
        p.detalhe->btnHabilitaPedido->Click();
    }
    // The situation's text, the button and the cached situation say what the stored row says.
    void confere(const std::string& onde) override
    {
        const QString gravada = LinhasPg(p.sessao.banco,
            QStringLiteral("select situacao_sintegra from karvo_ven.pedido where sequencial_pedido = 100115"));
        EXPECT_EQ(campo("SITUACAO_SINTEGRA").AsString().toStdString(), gravada.toStdString()) << onde;
        EXPECT_EQ(p.detalhe->txtSituacaoConsultaSefaz->Caption() == QStringLiteral("HABILITADO PELO USUÁRIO"),
            gravada == QLatin1String("F"))
            << onde;
        EXPECT_EQ(p.detalhe->btnHabilitaPedido->Enabled(), gravada == QLatin1String("N")) << onde;
    }
};

const Operacao kSolicitaCredito{"credit limit request", [] { return std::make_unique<SolicitaCredito>(); }, {}, false};
// The confirmation answers any failure of its own, the server's included, as a wrong password, and stays
// open for another try (the clerk here gives up).
const Operacao kHabilitaPedido{"release of a registry blocked order", [] { return std::make_unique<HabilitaPedido>(); },
    {}, false, {}, QStringLiteral("Senha e usuário não combinam !")};

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Liberacao, FalhaEmCadaInstrucao, ::testing::Values(&kSolicitaCredito, &kHabilitaPedido), NomeDoTeste);
