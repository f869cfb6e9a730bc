// What the ERP side of the road tests shares: the built module loaded as the ERP loads it, and the ERP's
// own session of a clerk who works as the demo clerk ANA on a fresh copy of the demo plant.
#pragma once

#include "host/sessao.h"
#include "platform/forms/controls.h"
#include "platform/grid/grid.h"
#include "tests/support/banco_de_teste.h"
#include "tests/support/clerk/clerk.h"

#include <QtCore/QDate>
#include <QtCore/QProcess>
#include <QtCore/QTimeZone>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <dlfcn.h>
#include <utility>

namespace karvo::test {

// The module as the ERP loads it: its entry points with C linkage, found by name.
class Modulo {
public:
    Modulo()
        : biblioteca_(dlopen(KARVO_MODULE_PATH, RTLD_NOW | RTLD_LOCAL))
    {
        if (!biblioteca_)
            Clerk::fail(QString::fromLocal8Bit(dlerror()));
    }
    // A test that stops half-way still releases the module before unloading it.
    ~Modulo()
    {
        if (biblioteca_) {
            if (!saiu_)
                LibExit();
            descarrega();
        }
    }
    Modulo(const Modulo&) = delete;
    Modulo& operator=(const Modulo&) = delete;

    void DBSync(QSqlDatabase& sessao) { simbolo<void (*)(void*, void*, void*)>("DBSync")(nullptr, &sessao, nullptr); }
    void Ex_F_DigitacaoPedido(bool modal) { simbolo<void (*)(void*, bool)>("Ex_F_DigitacaoPedido")(nullptr, modal); }
    void LibExit()
    {
        simbolo<void (*)()>("LibExit")();
        saiu_ = true;
    }
    // A print export: it takes the address of the ERP's variable that holds its certificate form.
    template <class Formulario> void Imprime(const char* exportacao, Formulario& formulario)
    {
        Formulario* variavel = &formulario;
        simbolo<void (*)(Formulario**)>(exportacao)(&variavel);
    }
    int descarrega() { return dlclose(std::exchange(biblioteca_, nullptr)); }
    // Whether the library is still mapped into the process after the last dlclose.
    static bool carregado()
    {
        void* h = dlopen(KARVO_MODULE_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
        if (h)
            dlclose(h);
        return h != nullptr;
    }

private:
    template <class F> F simbolo(const char* nome)
    {
        void* s = dlsym(biblioteca_, nome);
        if (!s)
            Clerk::fail(QStringLiteral("the module has no %1").arg(QString::fromLatin1(nome)));
        return reinterpret_cast<F>(s);
    }
    void* biblioteca_;
    bool saiu_ = false;
};

// A login of the test database that works as the demo clerk ANA: her employee row, regions, teams,
// companies and rights, her orders and the demo orders moved to today, so that the list's period shows them.
constexpr char kComoAna[] = R"(
insert into karvo_rh.funcionario
select (select max(codigo_funcionario) + 1 from karvo_rh.funcionario), nome, '%1', id_entidade, ativo,
       visualizar_pedidos, visualiza_pedidos_usuario, visualizar_regioes, alterar_pedidos, altera_pedido_aprovado,
       cancelar_pedido, permite_reabrir_pedido, permite_gerar_rom_tela_pedido, permite_cliente_dev_romaneio,
       permite_liberar_preco_venda, permite_prec_fora_fx_liberacao, libera_pedido_sem_sintegra,
       visualiza_frete_pedido, visualiza_criterio_expedicao, permite_visualizar_comissao, modo_alteracao_comissao,
       permite_desativar_validacao
  from karvo_rh.funcionario where username = 'ANA';
insert into karvo_fin.regiao_usuario select sequencial_regiao_venda, '%1' from karvo_fin.regiao_usuario where usuario = 'ANA';
insert into karvo_ven.equipe_venda_usuario select id_equipe_venda, '%1', visualiza_pedido_equipe
  from karvo_ven.equipe_venda_usuario where username = 'ANA';
insert into karvo.usuario_empresa select '%1', codigo_empresa from karvo.usuario_empresa where username = 'ANA';
insert into karvo.permissao_usuario select '%1', no_insert, no_update, no_delete from karvo.permissao_usuario
 where username = 'ANA';
update karvo_ven.pedido set usuario_digitacao = '%1' where usuario_digitacao = 'ANA';
)";

constexpr char kPedidosDeHoje[] = R"(
do $$ declare d interval := make_interval(days => current_date - (select data_emissao::date from karvo_ven.pedido
                                                                    where sequencial_pedido = 100101)); begin
  update karvo_ven.pedido set data_emissao = data_emissao + d, data_chegada = data_chegada + d,
         data_criacao = data_criacao + d, data_entrega = data_entrega + d,
         data_faturamento = data_faturamento + d, data_cancelamento = data_cancelamento + d
   where sequencial_pedido > 100100;
  update karvo_ven.romaneio set data = data + d where sequencial_romaneio between 60001 and 60005;
  update karvo_mat.nota_saida set data_emissao = data_emissao + d where sequencial_nota_saida between 70001 and 70004;
end $$;
)";

// A new login that works as ANA, and what the ERP needs to open a session with it.
inline host::DadosDaSessao ComoAna(BancoDeTeste& banco)
{
    const Login login = banco.criaLogin();
    banco.executaAdmin(QString::fromUtf8(kComoAna).arg(login.usuario.toUpper()));
    // The server reads the clock in this machine's zone, as a plant's does: the list compares the two.
    if (qEnvironmentVariableIsEmpty("PGTZ"))
        qputenv("PGTZ", QTimeZone::systemTimeZoneId());
    host::DadosDaSessao dados;
    dados.host = banco.servidor();
    dados.banco = banco.nome();
    dados.usuario = login.usuario;
    dados.senha = login.senha;
    dados.senhaPapel = banco.senhaPapel();
    return dados;
}

// One clerk's ERP session: the session the ERP opens with the clerk's login, and the session rows the
// module reads when it binds.
class SessaoDoErp {
public:
    SessaoDoErp(const host::DadosDaSessao& d, const QString& conexao)
        : dados(d)
        , usuario(d.usuario.toUpper())
        , conexao_(conexao)
    {
        // The module's own settings at the plant: the driver of its second connection (the card checkout's)
        // and the application role's password.
        qputenv("KARVO_DB_DRIVER", "KARVO_ORA");
        qputenv("KARVO_ROLE_PASSWORD", dados.senhaPapel.toUtf8());
        sessao = host::AbreSessaoDoErp(dados, conexao_);
        host::GravaLinhasDeSessao(sessao, dados);
    }
    SessaoDoErp(BancoDeTeste& banco, const QString& conexao)
        : SessaoDoErp(ComoAna(banco), conexao)
    {
    }
    ~SessaoDoErp()
    {
        sessao.close();
        sessao = {};
        QSqlDatabase::removeDatabase(conexao_);
    }
    SessaoDoErp(const SessaoDoErp&) = delete;
    SessaoDoErp& operator=(const SessaoDoErp&) = delete;

    host::DadosDaSessao dados;
    QString usuario;
    QSqlDatabase sessao;

private:
    QString conexao_;
};

// The row of a grid that shows the order; -1 when it is not there.
inline int Linha(TGrid& grade, double chave, const QString& campo = QStringLiteral("SEQUENCIAL_PEDIDO"))
{
    GridSource* s = grade.view()->source();
    if (!s)
        return -1;
    const int coluna = s->fieldIndex(campo);
    for (int r = 0; r < s->rowCount(); ++r)
        if (s->value(r, coluna).toDouble() == chave)
            return r;
    return -1;
}

// Clicks the order's row, with Ctrl to add it to the selection.
inline void Clica(TGrid& grade, double chave, Qt::KeyboardModifiers teclas = Qt::NoModifier,
    const QString& campo = QStringLiteral("SEQUENCIAL_PEDIDO"))
{
    const int r = Linha(grade, chave, campo);
    if (r < 0)
        Clerk::fail(QStringLiteral("%1 %2 is not in %3").arg(campo).arg(qint64(chave)).arg(grade.objectName()));
    grade.ensureVisible(r);
    const QRect celula = grade.cellRect(r, grade.view()->visibleColumns().front());
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, teclas, celula.center());
}

// The orders a grid shows, for a failure's message.
inline QString Pedidos(TGrid& grade)
{
    QStringList r;
    if (GridSource* s = grade.view()->source())
        for (int i = 0; i < s->rowCount(); ++i)
            r << s->value(i, s->fieldIndex(QStringLiteral("SEQUENCIAL_PEDIDO"))).toString();
    return r.join(u' ');
}

// The text of a PDF file, laid out as on its pages.
inline QString TextoDoPdf(const QString& arquivo)
{
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    if (!texto.waitForFinished(30000) || texto.exitCode() != 0)
        Clerk::fail(QStringLiteral("pdftotext failed on ") + arquivo);
    return QString::fromUtf8(texto.readAllStandardOutput());
}

// A page's text with every run of blanks and line ends made one blank, so that a check reads a line's
// fields in order whatever their columns.
inline QString Compacto(const QString& texto)
{
    return texto.simplified();
}

// The list searched over the last week: the period "Personalizado" and its two dates.
inline void PesquisaUltimaSemana(Clerk& clerk, TForm& lista)
{
    auto& periodo = clerk.find<TComboBox>(lista, QStringLiteral("ComboPeriodo"));
    periodo.SetItemIndex(periodo.Items().indexOf(QStringLiteral("Personalizado")));
    periodo.OnCloseUp();
    const QDate hoje = QDate::currentDate();
    // The dates are set as the calendar sets them: a second search after a modal form sees typed digits land
    // in the wrong places of the masked edits.
    clerk.find<TDateEdit>(lista, QStringLiteral("Data")).SetDate(hoje.addDays(-7));
    clerk.find<TDateEdit>(lista, QStringLiteral("DataFinal")).SetDate(hoje);
    clerk.click(clerk.find(lista, QStringLiteral("B_Localiza")));
}

// One value read by the administrator, outside the module.
inline QVariant Valor(BancoDeTeste& banco, const QString& consulta)
{
    QSqlDatabase admin = banco.admin();
    QSqlQuery q(admin);
    if (!q.exec(consulta))
        Clerk::fail(consulta + QStringLiteral(": ") + q.lastError().text());
    return q.next() ? q.value(0) : QVariant();
}

} // namespace karvo::test
