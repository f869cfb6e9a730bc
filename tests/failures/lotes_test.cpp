// Every statement of a lot-marking certificate's print fails once: the host prepares the print of one
// shipment of two product lines, and the certificate marks each line's slaughter lots with its kind and
// number before printing the line.
#include "certificates/exportacoes.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "tests/certificates/suporte/ambiente.h"
#include "tests/failures/laco.h"
#include "tests/support/aplicacao.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

// The certificate of order 101001 (two product lines, each with one lot of the plant's inspection number),
// printed as certificate number 8800 on a login's connection of its own. Each line's marking is one block
// that commits by itself, before the line is printed: a failure after the first leaves that line marked,
// and the print that follows marks both again.
class MarcaLotes final : public Cena {
public:
    MarcaLotes()
    {
        CriaRemessa(a, 2);
        a.conexao = a.banco.conecta(login);
        QSqlQuery papel(a.conexao);
        if (!papel.exec(QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY \"%1\"").arg(a.banco.senhaPapel())))
            throw std::runtime_error(papel.lastError().text().toStdString());
        a.dataBase->SetHandle(&a.conexao);
        anterior_ = forms::SetDialogHook([this](const forms::DialogRequest& r) -> std::optional<QVariant> {
            mensagens_ << r.text;
            return QVariant(int(mrOk));
        });
    }
    ~MarcaLotes() override { forms::SetDialogHook(anterior_); }
    Aplicacao app;
    Ambiente a;
    Login login = a.banco.criaLogin();
    QStringList mensagens_;
    forms::DialogHook anterior_;

    QSqlDatabase conexao() override { return a.conexao; }
    TDatabase& db() override { return *a.dataBase; }
    QString usuario() override { return login.usuario.toUpper(); }
    BancoDeTeste& banco() override { return a.banco; }
    QStringList mensagens() override { return mensagens_; }
    QString linhas() override
    {
        return LinhasPg(a.banco,
            QStringLiteral("select 'lote ' || id_lote_entrada || '=' || coalesce(tipo_documento, '-') || ' ' || "
                           "coalesce(numero_documento::text, '-') from karvo_pcp.lote_entrada order by 1"));
    }
    void executa() override
    {
        Impressao p({101001}, QStringLiteral("ex_impressao_certificado_sanitario_zunderal"));
        p.f.rgTipoDocumento = 2;
        p.f.NumeroDocumento = 8800;
        certificados::impressao_certificado_sanitario_zunderal(p.ponteiro);
    }
};

const Operacao kMarcaLotes{"lot marking of a certificate", [] { return std::make_unique<MarcaLotes>(); },
    {{QStringLiteral("lote 101001001=C 8800")}}};

} // namespace

INSTANTIATE_TEST_SUITE_P(Lotes, FalhaEmCadaInstrucao, ::testing::Values(&kMarcaLotes), NomeDoTeste);
