/*
 * Gives a test a login of its own, modelled on a demo employee, and drives it as a clerk's
 * session. The constructor copies the model's rows as administrator, then connects as the new
 * login and sets role, language and company on that connection; last it attaches db and takes over
 * the dialog hook. From then on message boxes reach the hook, which records them and answers from
 * the script. sql() and valor() work as administrator, so they do not depend on the clerk's role.
 */
#include "tests/support/pedidos/sessao_pedidos.h"

#include "platform/forms/form.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <stdexcept>

namespace karvo::test {
namespace {

// Throws with the SQL and the server's message. A failing setup step thus ends the constructor
// before db is attached or the hook replaced, so neither needs undoing.
void Executa(QSqlDatabase& banco, const QString& sql)
{
    QSqlQuery q(banco);
    if (!q.exec(sql))
        throw std::runtime_error(
            QString(QStringLiteral("sessao: ") + sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
}

} // namespace

SessaoDePedidos::SessaoDePedidos(const QString& modelo, int empresa)
{
    const Login login = banco.criaLogin();
    usuario_ = login.usuario.toUpper();
    // Rows are inserted by position, so the select lists must follow the tables' column order. The
    // model's orders pass to the new login; its other rows are copied. The company is added when
    // the login has some but lacks this one; a model with none stays with none. If order 100101 is
    // ten days old, d is ten days and the demo dates move forward by ten.
    banco.executaAdmin(QStringLiteral(
        "insert into karvo_rh.funcionario select (select max(codigo_funcionario) + 1 from karvo_rh.funcionario), nome,"
        "    '%1', id_entidade, ativo, visualizar_pedidos, visualiza_pedidos_usuario, visualizar_regioes,"
        "    alterar_pedidos, altera_pedido_aprovado, cancelar_pedido, permite_reabrir_pedido,"
        "    permite_gerar_rom_tela_pedido, permite_cliente_dev_romaneio, permite_liberar_preco_venda,"
        "    permite_prec_fora_fx_liberacao, libera_pedido_sem_sintegra, visualiza_frete_pedido,"
        "    visualiza_criterio_expedicao, permite_visualizar_comissao, modo_alteracao_comissao,"
        "    permite_desativar_validacao"
        "  from karvo_rh.funcionario where username = '%2';"
        "insert into karvo_fin.regiao_usuario select sequencial_regiao_venda, '%1' from karvo_fin.regiao_usuario"
        " where usuario = '%2';"
        "insert into karvo_ven.equipe_venda_usuario select id_equipe_venda, '%1', visualiza_pedido_equipe"
        "  from karvo_ven.equipe_venda_usuario where username = '%2';"
        "insert into karvo.usuario_empresa select '%1', codigo_empresa from karvo.usuario_empresa where username = "
        "'%2';"
        "insert into karvo.permissao_usuario select '%1', no_insert, no_update, no_delete from karvo.permissao_usuario"
        " where username = '%2';"
        "update karvo_ven.pedido set usuario_digitacao = '%1' where usuario_digitacao = '%2';"
        // the session's company is one the login works in
        "insert into karvo.usuario_empresa select '%1', %3"
        " where exists (select 1 from karvo.usuario_empresa where username = '%1')"
        "   and not exists (select 1 from karvo.usuario_empresa where username = '%1' and codigo_empresa = %3);"
        // the demo orders are dated around the day the database was made: bring that day to today
        "do $$ declare d interval := make_interval(days => current_date - (select data_emissao::date from "
        "karvo_ven.pedido"
        "                                            where sequencial_pedido = 100101)); begin"
        "  update karvo_ven.pedido set data_emissao = data_emissao + d, data_chegada = data_chegada + d,"
        "         data_criacao = data_criacao + d, data_entrega = data_entrega + d,"
        "         data_faturamento = data_faturamento + d, data_cancelamento = data_cancelamento + d"
        "   where sequencial_pedido > 100100;"
        "  update karvo_ven.romaneio set data = data + d where sequencial_romaneio between 60001 and 60005;"
        "  update karvo_mat.nota_saida set data_emissao = data_emissao + d"
        "   where sequencial_nota_saida between 70001 and 70004;"
        "end $$;")
                           .arg(usuario_, modelo)
                           .arg(empresa));
    conexao = banco.conecta(login);
    Executa(conexao, QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY \"%1\"").arg(banco.senhaPapel()));
    Executa(conexao, QStringLiteral("BEGIN KARVO.SET_NLS_PARAMETERS; END;"));
    Executa(conexao, QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(%1); END;").arg(empresa));
    db.SetHandle(&conexao);
    // The lambda holds this, so it must not outlive the session. Plain notices use up scripted
    // answers too: after responde({mrNo}) the first box gets mrNo, whatever its buttons.
    anterior_ = forms::SetDialogHook([this](const forms::DialogRequest& r) -> std::optional<QVariant> {
        mensagens << r.text;
        titulos << r.caption;
        if (!respostas_.empty()) {
            const int resposta = respostas_.front();
            respostas_.pop_front();
            return QVariant(resposta);
        }
        const bool pergunta = std::find(r.buttons.begin(), r.buttons.end(), mbYes) != r.buttons.end();
        return QVariant(int(pergunta ? mrYes : mrOk));
    });
}

// Puts back the hook found at construction, so overlapping sessions must end in reverse order.
SessaoDePedidos::~SessaoDePedidos()
{
    forms::SetDialogHook(anterior_);
    db.SetHandle(nullptr);
}

void SessaoDePedidos::sql(const QString& comandos)
{
    banco.executaAdmin(comandos);
}

// No row gives an invalid QVariant, which reads as 0 through toInt().
QVariant SessaoDePedidos::valor(const QString& consulta)
{
    QSqlDatabase admin = banco.admin();
    QSqlQuery q(admin);
    if (!q.exec(consulta))
        throw std::runtime_error(
            QString(QStringLiteral("sessao: ") + consulta + QStringLiteral(": ") + q.lastError().text()).toStdString());
    return q.next() ? q.value(0) : QVariant();
}

} // namespace karvo::test
