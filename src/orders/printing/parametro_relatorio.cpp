/*
 * Opens the chosen orders, sends them through a graphic layout or the dot-matrix one, and prints
 * or previews the result. Both buttons end in B_ImprimeClick, which reopens Q_Pedidos on each run
 * and hands over to imprimeMatricial for the text layout. Q_Pedidos is shared by the whole run:
 * its filter decides what is printed and also what marcaImpressos marks afterwards. The print
 * model taken from the list can force layout B, whatever the radio groups say.
 */
#include "orders/printing/parametro_relatorio.h"

#include "orders/list/digitacao_pedido.h"
#include "orders/printing/consultas_impressao.h"
#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "shell/banco.h"
#include "shell/preview.h"

namespace karvo {

using namespace pedidos;

OrigemImpressao OrigemImpressao::Da(TF_DigitacaoPedido& lista)
{
    OrigemImpressao o;
    o.codigoEmpresa = lista.Dados.EmpresaEscolhida();
    o.nomeEmpresa = lista.Dados.Q_Empresa.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
    // Without a current row in the list the model stays empty, and the dialog then leaves the
    // layout choice open.
    if (lista.MainTable.Active() && !lista.MainTable.IsEmpty())
        o.modeloImpressao = lista.MainTable.FieldByName(QStringLiteral("MODELO_IMPRESSAO_PEDIDO")).AsString();
    return o;
}

TF_DigitacaoPedidoParametroRelatorio::TF_DigitacaoPedidoParametroRelatorio(QWidget* owner, OrigemImpressao origem)
    : TF_Print_Form5(owner, QStringLiteral("F_DigitacaoPedidoParametroRelatorio"))
    , Label1(new TLabel(this, QStringLiteral("Label1"), QStringLiteral("Empresa")))
    , Label2(new TLabel(this, QStringLiteral("Label2")))
    , RadioGroup1(new TRadioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral("Layout")))
    , RadioGroup2(new TRadioGroup(this, QStringLiteral("RadioGroup2"), QStringLiteral("Formato Página")))
    , CheckBox2(new TCheckBox(this, QStringLiteral("CheckBox2"), QStringLiteral("Somente Pedidos não Impressos")))
    , origem_(std::move(origem))
{
    using namespace layout;
    SetCaption(QStringLiteral("Impressão de Pedidos"));
    Label2->SetFontColor(QColor(0, 0, 128));
    // The order of the items matters: the click handlers and B_ImprimeClick test these indexes, 1
    // for the dot-matrix layout and 2 for the distribution one.
    RadioGroup1->SetItems(
        {QStringLiteral("Venda"), QStringLiteral("Venda (Matricial)"), QStringLiteral("Distribuição")});
    RadioGroup1->SetItemIndexSilent(0);
    // Same order as FormatoPagina, whose values are compared with the index directly.
    RadioGroup2->SetItems(
        {QStringLiteral("Contínuo"), QStringLiteral("Um por Página"), QStringLiteral("Dois por Página")});
    RadioGroup2->SetItemIndexSilent(0);
    SetClient(Column{Row{Label1, Label2, Stretch{}}, Row{RadioGroup1, RadioGroup2}, CheckBox2, Stretch{}});

    Q_Pedidos.SQL().SetText(SqlPedidosImpressao());
    Q_ItemPedido.SQL().SetText(SqlItensImpressao());
    // The three reports get pointers to the same members of this form and a callback on it, so
    // none may outlive it.
    const FontesRelatorio fontes{.pedidos = &FontePedidos,
        .itens = &FonteItens,
        .itensDataSet = &Q_ItemPedido,
        .abreItens = [this](double pedido) { abreItens(pedido); },
        .logotipo = [] { return LogotipoEmpresa(); }};
    Report1 = std::make_unique<RelatorioPedidos>(LeiauteRelatorio::Venda, fontes);
    Report2 = std::make_unique<RelatorioPedidos>(LeiauteRelatorio::Distribuicao, fontes);
    RepModeloB = std::make_unique<RelatorioPedidos>(LeiauteRelatorio::ModeloB, fontes);

    RDprint1.Impressora = Epson;
    RDprint1.TamanhoQteColunas = 80;
    RDprint1.TamanhoQteLinhas = 33;
    RDprint1.TamanhoQteLPP = Seis;
    RDprint1.FonteTamanhoPadrao = S10cpp;
    RDprint1.FonteGrafica = QStringLiteral("Courier New");
    RDprint1.Acentuacao = Transliterate;

    RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
    RadioGroup2->OnClick = [this] { RadioGroup2Click(); };
    B_Visualiza->OnClick = [this] { B_ImprimeClick(false); };
    B_Imprime->OnClick = [this] { B_ImprimeClick(true); };
    OnShow = [this] { FormShow(); };
    FormCreate();
}

// matricial_ also paints from RDprint1, so it must not be left for after that member is gone.
TF_DigitacaoPedidoParametroRelatorio::~TF_DigitacaoPedidoParametroRelatorio()
{
    // The reports read the sources, which read the queries: they go first.
    matricial_.reset();
    Report1.reset();
    Report2.reset();
    RepModeloB.reset();
}

void TF_DigitacaoPedidoParametroRelatorio::FormShow()
{
    // Model B has one layout and one page format, so both choices are locked. B_ImprimeClick
    // applies the same rule on its own and does not rely on the indexes set here.
    if (origem_.modeloImpressao == QLatin1String("B")) {
        RadioGroup1->SetItemIndexSilent(0);
        RadioGroup1->SetEnabled(false);
        RadioGroup2->SetItemIndexSilent(UmPorPagina);
        RadioGroup2->SetEnabled(false);
    }
    Label2->SetCaption(origem_.nomeEmpresa);
    codigo_representante = QStringLiteral("0");
    Sql_Relatorio = Q_Pedidos.SQL().Text();
    SQL_Impressos = SqlMarcaImpresso();
    CheckBox2->SetEnabled(false);
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup1Click()
{
    // Only the distribution layout reads the check box. Choosing the dot-matrix layout moves the
    // page format to two per page, since Continuo is refused there.
    CheckBox2->SetEnabled(RadioGroup1->ItemIndex() == 2);
    if (RadioGroup1->ItemIndex() == 1)
        RadioGroup2->SetItemIndex(DoisPorPagina);
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup2Click()
{
    if (RadioGroup1->ItemIndex() == 1 && RadioGroup2->ItemIndex() == Continuo) {
        MessageDlg(QStringLiteral("Opção não permitida para \"Venda (Matricial)\""), mtInformation, {mbOK});
        RadioGroup2->SetItemIndex(DoisPorPagina);
    }
}

void TF_DigitacaoPedidoParametroRelatorio::abreItens(double sequencialPedido)
{
    // The key changes from order to order, so the query is closed, given the new one and opened
    // again.
    Q_ItemPedido.Close();
    Q_ItemPedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
    Q_ItemPedido.Open();
}

void TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick(bool imprime)
{
    // Each run starts from every chosen order: a filter of an earlier run must not hide any.
    Q_Pedidos.SetFiltered(false);
    Q_Pedidos.SetFilter(QString());
    Q_Pedidos.Close();
    Q_Pedidos.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(origem_.codigoEmpresa);
    Q_Pedidos.ParamByName(QStringLiteral("CONSULTA")).SetAsInteger(1);
    Q_Pedidos.ParamByName(QStringLiteral("SOMENTE_AGUARDANDO_LIBERACAO")).SetAsInteger(0);
    // Read once, so both ends of the period are the same day even if midnight passes during the
    // run; DateOf drops the time.
    const TDateTime hoje = DateOf(DataHoraServidor());
    Q_Pedidos.ParamByName(QStringLiteral("DATA")).SetAsDateTime(hoje);
    Q_Pedidos.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(hoje);
    Q_Pedidos.ParamByName(QStringLiteral("REGIAO_VENDA")).SetAsString(QStringLiteral("0"));
    Q_Pedidos.ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).SetAsString(QStringLiteral("0"));
    Q_Pedidos.Open();
    if (Q_Pedidos.IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum pedido selecionado para impressão."), mtInformation, {mbOK});
        return;
    }
    abreItens(Q_Pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());

    RelatorioPedidos* relatorio = nullptr;
    int formato = RadioGroup2->ItemIndex();
    if (origem_.modeloImpressao != QLatin1String("B")) {
        switch (RadioGroup1->ItemIndex()) {
        case 1:
            imprimeMatricial(imprime);
            return;
        case 2:
            if (CheckBox2->Checked()) {
                // The filter was cleared above, so this sets IMPRESSO = 0 alone. It acts on
                // Q_Pedidos itself: of five orders with two already printed, three are left to
                // print, and marcaImpressos later walks the same three. The emptiness check is
                // repeated because the filter can hide every row.
                Q_Pedidos.SetFilter(Q_Pedidos.Filter().isEmpty()
                        ? QStringLiteral(" IMPRESSO = 0 ")
                        : Q_Pedidos.Filter() + QStringLiteral(" AND IMPRESSO = 0 "));
                Q_Pedidos.SetFiltered(true);
                if (Q_Pedidos.IsEmpty()) {
                    MessageDlg(
                        QStringLiteral("Todos os pedidos selecionados já foram impressos."), mtInformation, {mbOK});
                    return;
                }
            }
            relatorio = Report2.get();
            break;
        default:
            relatorio = Report1.get();
        }
    } else {
        relatorio = RepModeloB.get();
        formato = UmPorPagina;
    }
    relatorio->Prepara(formato);
    ultimo_ = &relatorio->relatorio();
    if (imprime) {
        // Only a print that went ahead marks the orders printed.
        if (ImprimeRelatorio(*ultimo_, this))
            marcaImpressos();
    } else {
        Preview(B_Visualiza, *ultimo_);
    }
}

void TF_DigitacaoPedidoParametroRelatorio::ImprimePedidoMatricial(int linhaInicial)
{
    // The qualifier is needed: the bare name would find this method, not the free function.
    pedidos::ImprimePedidoMatricial(RDprint1, Q_Pedidos, Q_ItemPedido, linhaInicial);
}

void TF_DigitacaoPedidoParametroRelatorio::imprimeMatricial(bool imprime)
{
    const FormatoPagina formato = RadioGroup2->ItemIndex() == UmPorPagina ? UmPorPagina : DoisPorPagina;
    RDprint1.TamanhoQteLinhas = formato == UmPorPagina ? 33 : 66;
    RDprint1.Titulo = QStringLiteral("Impressão de Pedidos");
    // The job is closed on failure too, and the report is built only after Fechar, from the
    // finished pages.
    RDprint1.Abrir();
    try {
        ImprimePedidosMatricial(RDprint1, Q_Pedidos, Q_ItemPedido, formato,
            [this] { abreItens(Q_Pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat()); });
    } catch (...) {
        RDprint1.Fechar();
        throw;
    }
    RDprint1.Fechar();
    // Assigning frees the report of the previous dot-matrix run, so ultimo_ has to be pointed at
    // the new one straight after.
    matricial_ = RelatorioDoRDprint(RDprint1);
    ultimo_ = matricial_.get();
    if (imprime) {
        // Only a print that went ahead marks the orders printed.
        if (ImprimeRelatorio(*ultimo_, this))
            marcaImpressos();
    } else {
        Preview(B_Visualiza, *ultimo_);
    }
}

// Marks the run's orders all together or, on an error, none, when the transaction is its own. A
// transaction already open is joined and left for its owner to commit or roll back; the error is
// passed on either way.
void TF_DigitacaoPedidoParametroRelatorio::marcaImpressos()
{
    // The keys are gathered first, so the walk over Q_Pedidos is finished before any update runs.
    // It leaves the query at its end.
    QList<double> chaves;
    for (Q_Pedidos.First(); !Q_Pedidos.Eof(); Q_Pedidos.Next())
        chaves << Q_Pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    TQuery marca;
    marca.SQL().SetText(SqlMarcaImpresso());
    TDatabase& banco = marca.Database();
    const bool propria = !banco.InTransaction();
    if (propria)
        banco.StartTransaction();
    try {
        for (double chave : chaves) {
            marca.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(chave);
            marca.ExecSQL();
        }
        if (propria)
            banco.Commit();
    } catch (...) {
        // Asked again because a failed Commit may already have ended the transaction.
        if (propria && banco.InTransaction())
            banco.Rollback();
        throw;
    }
}

} // namespace karvo
