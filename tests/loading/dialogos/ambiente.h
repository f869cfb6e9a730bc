#pragma once
// What the dialog tests share: the plant, the clerk, a registry stand-in that answers by CNPJ and counts
// the questions, and clicks on grid rows as a mouse makes them.

#include "clerk/clerk.h"
#include "loading/dispatch/consulta_cadastro.h"
#include "platform/forms/dbgrid.h"
#include "platform/values/errors.h"
#include "romaneio/planta.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <map>

namespace karvo::test {

// The registry as the tests want it: an answer per CNPJ; a CNPJ without one raises.
class CadastroDeTeste : public expedicao::ConsultaCadastro {
public:
    CadastroDeTeste(const std::map<QString, int>& respostas, int& perguntas)
        : respostas_(respostas)
        , perguntas_(perguntas)
    {
    }
    int ConsultaCNPJ(double, const QString& cnpj, const QString& uf) override
    {
        ++perguntas_;
        EXPECT_EQ(uf, "GO");
        const auto it = respostas_.find(cnpj);
        if (it == respostas_.end())
            throw Exception(QStringLiteral("sem resposta para ") + cnpj);
        ultimo_ = QStringLiteral("<retConsCad><CNPJ>%1</CNPJ><cSit>%2</cSit></retConsCad>").arg(cnpj).arg(it->second);
        return it->second;
    }
    QString XMLCadastro() const override { return ultimo_; }

private:
    const std::map<QString, int>& respostas_;
    int& perguntas_;
    QString ultimo_;
};

class Dialogos : public ::testing::Test {
protected:
    PlantaDeTeste planta;
    Clerk clerk;
    ContextoRomaneio contexto = planta.contexto();
    std::map<QString, int> respostas;
    int perguntas = 0;
    expedicao::FabricaConsultaCadastro fabricaAnterior = expedicao::FabricaDeConsultaCadastro();

    Dialogos()
    {
        expedicao::FabricaDeConsultaCadastro()
            = [this](QWidget*) { return std::make_unique<CadastroDeTeste>(respostas, perguntas); };
    }
    ~Dialogos() override { expedicao::FabricaDeConsultaCadastro() = fabricaAnterior; }

    // Sets flags of the test login's employee row, "COLUNA = valor, ...".
    void permissoes(const QString& atribuicoes)
    {
        planta.sql(QStringLiteral("update karvo_rh.funcionario set %1 where username = '%2'")
                       .arg(atribuicoes, planta.usuario()));
    }
    void parametros(const QString& atribuicoes)
    {
        planta.sql(QStringLiteral("update karvo_ven.parametros set %1 where codigo_empresa = 71").arg(atribuicoes));
    }

    // The row of the grid that shows the order; -1 when it is not there.
    static int linha(TDBGrid& grade, double pedido)
    {
        GridSource* s = grade.view()->source();
        const int campo = s->fieldIndex(QStringLiteral("SEQUENCIAL_PEDIDO"));
        for (int r = 0; r < s->rowCount(); ++r)
            if (s->value(r, campo).toDouble() == pedido)
                return r;
        return -1;
    }
    static int linhas(TDBGrid& grade) { return grade.view()->source() ? grade.view()->source()->rowCount() : 0; }

    // Clicks the order's row, with Ctrl to add it to the selection.
    static void clica(TDBGrid& grade, double pedido, Qt::KeyboardModifiers teclas = Qt::NoModifier)
    {
        const int r = linha(grade, pedido);
        ASSERT_GE(r, 0) << "order " << pedido << " is not in " << grade.objectName().toStdString();
        grade.ensureVisible(r);
        const QRect celula = grade.cellRect(r, grade.view()->visibleColumns().front());
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, teclas, celula.center());
    }
    static void duploClique(TDBGrid& grade, double pedido)
    {
        const int r = linha(grade, pedido);
        ASSERT_GE(r, 0);
        const QRect celula = grade.cellRect(r, grade.view()->visibleColumns().front());
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
        QTest::mouseDClick(grade.viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
    }

    QString consulta(const QString& sql) { return planta.valor(sql); }
    // "position" of an order, "-" when it is on no list.
    QString posicao(double pedido)
    {
        return consulta(QStringLiteral("select case when sequencial_romaneio is null then '-'"
                                       " else to_char(ordem_carregamento) end from karvo_ven.pedido"
                                       " where sequencial_pedido = %1")
                            .arg(static_cast<qint64>(pedido)));
    }
    QString romaneioDe(double pedido)
    {
        return consulta(QStringLiteral("select sequencial_romaneio from karvo_ven.pedido where sequencial_pedido = %1")
                            .arg(static_cast<qint64>(pedido)));
    }
};

} // namespace karvo::test
