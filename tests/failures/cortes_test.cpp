// Every statement of the cut list's two writes fails once: recovering cuts into the open order and
// discarding them. The list opens from the order detail's item button, and the detail reads its items again
// when it closes. Customer 30001 has three pending cuts: 10.5 kg of picanha on order 100104, three boxes of
// hamburgers on this order 100101, and sirloin without stock on 100104.
#include "orders/cuts/lista_cortes.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "tests/failures/cenas.h"
#include "tests/failures/laco.h"

#include <gtest/gtest.h>

#include <optional>

using namespace karvo;
using namespace karvo::test;

namespace {

constexpr double kPicanha = 900101, kHamburguer = 900102;

class NaListaDeCortes : public NoDetalhe {
public:
    explicit NaListaDeCortes(std::vector<double> escolhidos)
        : escolhidos_(std::move(escolhidos))
    {
        p.sessao.sql(QStringLiteral(R"(
insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
       quantidade_original, valor_unitario, tipo_unidade_medida, peso_medio_estoque, quantidade_corte, data_corte,
       usuario_corte, justificativa_corte, modo_embarque)
values (900101, 100104, 5001, 0, 10.5, 10, 'P', 2.5, 10.5, localtimestamp(0), 'ANA', 'SEM ESTOQUE', 'L'),
       (900102, 100101, 5006, 0, 3, 10, 'U', 4.31, 3, localtimestamp(0), 'ANA', 'SEM ESTOQUE', 'L'),
       (900103, 100104, 5003, 0, 5, 10, 'P', 2.5, 5, localtimestamp(0), 'ANA', 'SEM ESTOQUE', 'L'))"));
        p.itens().btnListaCortesProdutos->SetEnabled(true);
    }
    // The items of the three orders, without their keys: a recovery may make a new one.
    QString linhas() override
    {
        return LinhasPg(p.sessao.banco,
            QStringLiteral("select 'item ' || i.sequencial_pedido || ' ' || i.sequencial_produto || ' ' || "
                           "i.quantidade_original || ' ' || c.key || '=' || %1 from karvo_ven.item_pedido i, "
                           "jsonb_each_text(to_jsonb(i) - 'sequencial_item_pedido') c "
                           "where i.sequencial_pedido in (100101, 100104, 100113) order by 1")
                .arg(kValor));
    }
    void executa() override
    {
        tela_.reset();
        forms::SetModalFormHook([this](TForm& f) {
            auto& l = dynamic_cast<TF_DigitacaoPedidoListaCortesProdutos&>(f);
            for (double item : escolhidos_)
                if (l.Q_Pendentes.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item)) {
                    l.Q_Pendentes.Edit();
                    l.Q_Pendentes.FieldByName(QStringLiteral("FLAG")).SetAsInteger(1);
                    l.Q_Pendentes.Post();
                }
            const bool feito = forms::Guard([&] { acao(l); });
            if (!feito || l.Showing()) {
                tela_ = pendentesNaTela(l);
                l.Close();
            }
        });
        struct Solta {
            ~Solta() { forms::SetModalFormHook({}); }
        } solta;
        p.itens().btnListaCortesProdutos->Click();
    }
    // The list, while it stayed open, shows as pending only what is pending on the server (a failed read
    // may show less); and the order's item grid shows the quantities stored.
    void confere(const std::string& onde) override
    {
        for (const QString& item : tela_.value_or(QStringList{}))
            EXPECT_EQ(LinhasPg(p.sessao.banco,
                          QStringLiteral("select count(*) from karvo_ven.item_pedido where sequencial_item_pedido "
                                         "= %1 and data_descarte is null and quantidade_corte > "
                                         "coalesce(quantidade_resgatada, 0)")
                              .arg(item)),
                QStringLiteral("1"))
                << onde << ": the list shows the cut " << item.toStdString() << " as pending";
        if (!p.item().Active())
            return;
        for (p.item().First(); !p.item().Eof(); p.item().Next()) {
            const QString chave = p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsString();
            EXPECT_DOUBLE_EQ(p.item().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                LinhasPg(p.sessao.banco,
                    QStringLiteral("select quantidade from karvo_ven.item_pedido where sequencial_item_pedido = %1")
                        .arg(chave))
                    .toDouble())
                << onde << ": item " << chave.toStdString();
        }
    }

protected:
    virtual void acao(TF_DigitacaoPedidoListaCortesProdutos& l) = 0;

private:
    // The pending rows shown, when the list is open.
    static std::optional<QStringList> pendentesNaTela(TF_DigitacaoPedidoListaCortesProdutos& l)
    {
        if (!l.Q_Pendentes.Active())
            return std::nullopt;
        QStringList itens;
        for (l.Q_Pendentes.First(); !l.Q_Pendentes.Eof(); l.Q_Pendentes.Next())
            itens << l.Q_Pendentes.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsString();
        return itens;
    }
    std::vector<double> escolhidos_;
    std::optional<QStringList> tela_;
};

// Recovering the picanha of order 100104 and this order's own hamburgers: the order's picanha item grows
// by 10.5 kg and a hamburger item comes in, the cuts record what was recovered, in one transaction; the
// list then closes and the detail reads its items again.
class RecuperaCortes final : public NaListaDeCortes {
public:
    RecuperaCortes()
        : NaListaDeCortes({kPicanha, kHamburguer})
    {
    }

protected:
    void acao(TF_DigitacaoPedidoListaCortesProdutos& l) override { l.btnRecuperar->Click(); }
};

// Discarding the hamburgers' cut: the date and user of the discard, in one transaction; the list stays
// open and shows it among the discarded.
class DescartaCortes final : public NaListaDeCortes {
public:
    DescartaCortes()
        : NaListaDeCortes({kHamburguer})
    {
    }

protected:
    void acao(TF_DigitacaoPedidoListaCortesProdutos& l) override { l.btnDescartar->Click(); }
};

// Neither is tried again once done: the cuts are no longer pending.
const Operacao kRecuperaCortes{"cut recovery", [] { return std::make_unique<RecuperaCortes>(); }, {}, false};
const Operacao kDescartaCortes{"cut discard", [] { return std::make_unique<DescartaCortes>(); }, {}, false};

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Cortes, FalhaEmCadaInstrucao, ::testing::Values(&kRecuperaCortes, &kDescartaCortes), NomeDoTeste);
