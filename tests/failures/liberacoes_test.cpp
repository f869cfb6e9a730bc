// Every statement of the requests and releases that the order detail hands to a dialog fails once: the
// credit-limit request of the order's customer, and the release by hand of an order whose registry query
// failed. Beside each operation: the writes its failure may leave, and why they may.
#include "orders/credit_requests/solicitacao_limite.h"
#include "orders/detail/detalhe.h"
#include "orders/release/liberacao_detalhe.h"
#include "orders/release/liberacao_preco.h"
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
        p.chamadas->MotivoSintegra = [](QString& motivo) {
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

// "&Novo" on the price release list of company 1: the detail opens on a new row, the clerk gives customer,
// agent, table, product and a price 3.6 % below the table's, inside the login's range of 0 to 5 %, and
// saves; the row goes in with one insert. A save that fails leaves the detail open, and the clerk then
// leaves it without saving.
class LiberaPreco final : public NaSessao {
public:
    LiberaPreco()
    {
        s.sql(QStringLiteral(R"(
insert into karvo_ven.faixa_liberacao_preco (percentual_minimo, percentual_maximo, tipo_faixa) values (0, 5, 'P');
insert into karvo_ven.faixa_liberacao_preco_user values (currval('karvo_ven.sq_faixa_liberacao_preco'), '%1');
update karvo_rh.funcionario set permite_prec_fora_fx_liberacao = 0 where username = '%1';)")
                  .arg(s.usuario()));
        lista.SelecionaEmpresa(1);
        lista.B_LocalizaClick();
    }
    SessaoDePedidos s;
    TF_LiberacaoPreco lista;
    SessaoDePedidos& sessao() override { return s; }
    QString linhas() override
    {
        return LinhasPg(s.banco,
            QStringLiteral("select 'liberacao ' || l.sequencial_produto || ' ' || l.sequencial_tabela_preco || ' ' || "
                           "c.key || '=' || %1 from karvo_ven.liberacao_preco l, jsonb_each_text(to_jsonb(l) - "
                           "'id_liberacao_preco') c where l.codigo_empresa = 1 order by 1")
                .arg(kValor));
    }
    void executa() override
    {
        forms::SetModalFormHook([this](TForm& f) {
            auto& d = dynamic_cast<TF_LiberacaoPrecoDetalhe&>(f);
            TQuery& t = lista.MainTable;
            auto campo = [&](const char16_t* nome) -> TField& { return t.FieldByName(QString::fromUtf16(nome)); };
            campo(u"CODIGO_CLIENTE").SetAsInteger(30001);
            campo(u"CODIGO_ENTIDADE_CLIENTE").SetAsInteger(2001);
            campo(u"CODIGO_REPRESENTANTE").SetAsInteger(40001);
            campo(u"CODIGO_ENTIDADE_REPRESENTANTE").SetAsInteger(2101);
            campo(u"SEQUENCIAL_TABELA_PRECO").SetAsFloat(1207);
            campo(u"Número Tabela").SetAsString(QStringLiteral("26"));
            campo(u"SEQUENCIAL_PRODUTO").SetAsFloat(5004);
            campo(u"Preço Anterior").SetAsString(QStringLiteral("24.90"));
            campo(u"Preço Liberado").SetAsString(QStringLiteral("24"));
            if (!forms::Guard([&] { d.B_Grava->Click(); })) {
                s.responde({mrNo}); // "Dados alterados": leave without saving
                d.Close();
            }
        });
        struct Solta {
            ~Solta() { forms::SetModalFormHook({}); }
        } solta;
        lista.B_Novo->Click();
    }
    // The list shows the releases stored.
    void confere(const std::string& onde) override
    {
        if (!lista.MainTable.Active() || lista.MainTable.State() != TDataSetState::dsBrowse)
            return;
        EXPECT_EQ(QString::number(lista.MainTable.RecordCount()).toStdString(),
            LinhasPg(s.banco, QStringLiteral("select count(*) from karvo_ven.liberacao_preco where codigo_empresa = 1"))
                .toStdString())
            << onde;
    }
};

const Operacao kSolicitaCredito{"credit limit request", [] { return std::make_unique<SolicitaCredito>(); }, {}, false};
// The confirmation answers any failure of its own, the server's included, as a wrong password, and stays
// open for another try (the clerk here gives up).
const Operacao kHabilitaPedido{"release of a registry blocked order", [] { return std::make_unique<HabilitaPedido>(); },
    {}, false, {}, QStringLiteral("Senha e usuário não combinam !")};

const Operacao kLiberaPreco{"price release save", [] { return std::make_unique<LiberaPreco>(); }, {}, false};

} // namespace

INSTANTIATE_TEST_SUITE_P(Liberacao, FalhaEmCadaInstrucao,
    ::testing::Values(&kSolicitaCredito, &kHabilitaPedido, &kLiberaPreco), NomeDoTeste);
