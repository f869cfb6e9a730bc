// Adding every available order to a new loading list, checking its customers in the registry and sending
// it: ten times the orders may take at most twelve times as long, and each customer is asked once.

#include "loading/dispatch/consulta_cadastro.h"
#include "loading/dispatch/consulta_cliente_sefaz.h"
#include "loading/lists/adiciona_pedido_romaneio.h"
#include "platform/forms/dialogs.h"
#include "romaneio/planta.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>

using namespace karvo;

namespace {

// Stands in for the registry: it answers every customer as active without asking anyone, and
// counts the questions. The counter belongs to the caller, so the total survives however many of
// these objects are created and destroyed.
class CadastroContado : public expedicao::ConsultaCadastro {
public:
    explicit CadastroContado(int& perguntas)
        : perguntas_(perguntas)
    {
    }
    int ConsultaCNPJ(double, const QString&, const QString&) override
    {
        ++perguntas_;
        return expedicao::kCadastroAtivo;
    }
    QString XMLCadastro() const override { return QStringLiteral("<retConsCad><cSit>1</cSit></retConsCad>"); }

private:
    int& perguntas_;
};

// The result of one run. completo tells whether the whole list was sent, and the times mean
// something only when it is true.
struct Medida {
    double segundos = 0;
    int perguntas = 0;
    int clientes = 0;
    bool completo = false;
};

// N orders of N/3 company customers, each with one item, all available to the list.
Medida mede(int pedidos)
{
    // The keys inserted below start from the same numbers in each call, so a run relies on a
    // planta that holds no rows of an earlier one.
    test::PlantaDeTeste planta;
    // Integer division: 40 orders give 13 customers and 400 give 133. The floor of 1 keeps the
    // modulo in the update from dividing by zero.
    const int clientes = std::max(1, pedidos / 3);
    // Orders are dealt to the customers in rotation: with 13 of them, order 7200001 goes to 72301,
    // 7200013 to 72313 and 7200014 to 72301 again. The modulo sign is written doubled, which arg
    // leaves alone, and the final replace makes it single.
    planta.sql(QStringLiteral(R"(
insert into karvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_pessoa, cep)
select 72000 + g, 72000 + g, 'CLIENTE ' || g, 'CLIENTE ' || g, 'J', '75830-710' from generate_series(1, %2) g;
insert into karvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, uf, tipo_pessoa,
                               endereco, numero, cidade)
select 72300 + g, 72000 + g, 'CLIENTE ' || g, 'CLIENTE ' || g, lpad(g::text, 14, '0'), 'GO', 'J', 'RUA', '1',
       'MINEIROS' from generate_series(1, %2) g;
insert into karvo_ven.pedido (sequencial_pedido, codigo_empresa) select 7200000 + g, 71 from generate_series(1, %1) g;
update karvo_ven.pedido
   set numero_pedido = sequencial_pedido, codigo_cliente = 72301 + (sequencial_pedido - 7200001) %% %2,
       codigo_representante = 71401, sequencial_categoria_pedido = 7101, data_emissao = timestamp '2026-12-28',
       data_entrega = timestamp '2026-12-30', situacao = 'A', fechado = 1, codigo_modalidade_frete = 1,
       tipo_frete = 'C', id_equipe_venda = 71, sequencial_regiao_venda = 71, id_especie_cobranca = 71,
       ordem_carregamento = 0
 where sequencial_pedido between 7200001 and 7200000 + %1;
insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
select 7200000 + g, 7200000 + g, 7101 from generate_series(1, %1) g;
update karvo_ven.item_pedido set quantidade = 10, valor_unitario = 10, quantidade_expedido = 0, tipo_unidade = 'P'
 where sequencial_pedido between 7200001 and 7200000 + %1;
analyze;
)")
                   .arg(pedidos)
                   .arg(clientes)
                   .replace(QStringLiteral("%%"), QStringLiteral("%")));
    Medida m;
    m.clientes = clientes;
    // The factory holds this call's m by reference, so it is good only while mede runs; each call
    // installs its own before building the dialogs.
    expedicao::FabricaDeConsultaCadastro() = [&m](QWidget*) { return std::make_unique<CadastroContado>(m.perguntas); };

    ContextoRomaneio contexto = planta.contexto();
    TF_AdicionaPedidoRomaneio dialogo(contexto);
    dialogo.FormShow();
    QElapsedTimer t;
    // Filling the form is left out of the time, which covers adding the orders, checking their
    // customers and sending.
    t.start();
    dialogo.b_Adiciona_TodosClick();
    TF_ExpedicaoNovoConsultaClienteSefaz consulta;
    // The list number is read after the orders were added, and ties the check to the same list
    // that is sent next.
    consulta.romaneioConsulta = dialogo.sequencial_romaneio.toDouble();
    consulta.executaConsultaSefaz();
    dialogo.b_EnviarClick();
    m.segundos = t.elapsed() / 1000.0;
    const QString enviados = planta.valor("select count(*) from karvo_ven.pedido p join karvo_ven.romaneio r"
                                          " on r.sequencial_romaneio = p.sequencial_romaneio where r.expedido = 1"
                                          " and r.sequencial_romaneio = "
        + dialogo.sequencial_romaneio);
    // Judged from the database and not from the dialog: all orders must sit on a list marked
    // expedido, with no customer left unchecked and no block raised.
    m.completo = enviados == QString::number(pedidos) && consulta.qtdeNaoConsultado == 0 && !consulta.bloqueado;
    if (!m.completo)
        std::fprintf(stderr, "%d orders: list %s, %d available, %s sent, %g not checked\n", pedidos,
            qPrintable(dialogo.sequencial_romaneio), dialogo.Q_Pedidos.Active() ? dialogo.Q_Pedidos.RecordCount() : -1,
            qPrintable(enviados), consulta.qtdeNaoConsultado);
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    // A platform already set in the environment wins, so the run can also be watched on a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No box waits for an answer here: each takes its first button.
    forms::SetDialogHook([](const forms::DialogRequest&) -> std::optional<QVariant> { return QVariant(int(mrOk)); });
    constexpr int kBase = 40;
    double base = 1e9, dez = 1e9;
    Medida grande;
    for (int rodada = 0; rodada < 2; ++rodada) {
        const Medida pequena = mede(kBase);
        grande = mede(kBase * 10);
        // A list sent in part would be timed for less work, so the run stops before printing any
        // ratio.
        if (!pequena.completo || !grande.completo) {
            std::fprintf(stderr, "the list was not sent whole\n");
            return 1;
        }
        base = std::min(base, pequena.segundos);
        dez = std::min(dez, grande.segundos);
    }
    std::printf("romaneio_10x_pedidos_vs_1x %.2f 12\n", dez / base);
    // Uses the last large run. One question per customer gives 133 / 133 = 1.00, while one per
    // order would give 400 / 133 = 3.01.
    std::printf("romaneio_consultas_por_cliente %.2f 1\n", double(grande.perguntas) / grande.clientes);
    return 0;
}
