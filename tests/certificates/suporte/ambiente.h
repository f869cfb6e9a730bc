#pragma once
// A certificate print in a test: a fresh database as the module's "Data_Base", the host's form over a
// shipment, and readers of what the layout placed.

#include "host/certificados/preparo.h"
#include "platform/data/database.h"
#include "platform/values/datetime.h"
#include "tests/support/banco_de_teste.h"

#include <memory>

namespace karvo::test {

// One at a time: every query of the layouts finds the one database named "Data_Base".
class Ambiente {
public:
    Ambiente();
    ~Ambiente();

    BancoDeTeste banco;
    QSqlDatabase conexao;
    std::unique_ptr<TDatabase> dataBase;

    // Plain PostgreSQL on the test database.
    void sql(const QString& texto) { banco.executaAdmin(texto); }
    // A second connection of its own, attached as another named database.
    QSqlDatabase outraConexao();
};

// The day every test print is made on (the clock is fixed to it), and a run of one character.
TDateTime Hoje5DeMarco();
QString Repete(char c, int n);

// What the form carries for the shipments below: the plant as sender, the customer, and the truck.
inline const QString kRemetente = QString::fromUtf8("FRIGORÍFICO SERRA DO CAIAPÓ LTDA");
inline const QString kConsignatario = QStringLiteral("DISTRIBUIDORA DE ALIMENTOS PLANALTO LTDA");
inline const QString kDestino = QString::fromUtf8("BRASÍLIA - DF");
inline const QString kMeioTransporte = QStringLiteral("CAMINHAO BAU FRIGORIFICO 14 PALLETS PLACA: ABC1D23");

// A loading list `romaneio` with one order of `linhas` product lines on one invoice (products numbered
// from 71001, weights 100,5 kg times the line number, quantities the line number), and lots of the
// plant's inspection number for each line. Returns the order.
qint64 CriaRemessa(Ambiente& a, int linhas, qint64 romaneio = 81001, qint64 pedido = 101001, int comestivel = 1);
// More invoices for an existing order: `linhas` lines each, invoice numbers from `primeiraNota`.
void AdicionaNota(Ambiente& a, qint64 pedido, qint64 sequencialNota, qint64 nota, int linhas, int primeiroProduto);

// A form over the given orders of company 1, prepared, the page set up for the layout behind `exportacao`
// as the host sets it, and with its printers' jobs open.
struct Impressao {
    explicit Impressao(const std::vector<qint64>& pedidos, const QString& exportacao = {});
    host::FormularioCertificado formulario;
    TF_CertificadoInspecao& f;
    TF_CertificadoInspecao* ponteiro;
};

// What a page holds at a line: the texts placed there, by starting column.
struct Colocado {
    int pagina, linha, coluna;
    QString texto;
};
// The first placement at exactly (page, line, column); empty text and font 0 when there is none.
const TColocacao* Em(const TRDprint& rd, int pagina, int linha, int coluna);
QString TextoEm(const TRDprint& rd, int pagina, int linha, int coluna);
// A placement a layout must make: its text at (page, line, column), in `fonte` when one is given.
struct Esperado {
    int pagina, linha, coluna;
    QString texto;
    TFonte fonte = {};
};
// Checks every expected placement, naming the place of each one that differs.
void Confere(const TRDprint& rd, const std::vector<Esperado>& esperados);
// Lines of a page that hold anything at all.
std::vector<int> LinhasUsadas(const TRDprint& rd, int pagina);
// The page as text, one character a column.
QString Pagina(const TRDprint& rd, int pagina);

} // namespace karvo::test
