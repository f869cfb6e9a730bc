// Remittance, return and PDF of n and of 10 n titles: the larger may take at most 12 times as long.
// Prints "name ratio limit" lines.
#include "payments/boleto/cobranca.h"
#include "payments/boleto/impressao.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <limits>

using namespace karvo::cobranca;
using karvo::Money;

namespace {

// Each title differs from its neighbours in number, document, payer name, due date and amount, all
// derived from i, so no two records are equal. With i = 61 the bank number is 100061, the document
// NF61 and the amount 10061 cents.
std::unique_ptr<TTitulo> Titulo(const QString& banco, int i)
{
    auto t = std::make_unique<TTitulo>();
    TCedente& c = t->Cedente;
    c.Nome = u"Frigorífico Vale do Rio Verde"_qs;
    c.NumeroCPFCGC = u"12345678000195"_qs;
    c.CodigoCedente = u"123456"_qs;
    c.DigitoCodigoCedente = u"7"_qs;
    c.ContaBancaria.Banco.setCodigo(banco);
    c.ContaBancaria.CodigoAgencia = u"1234"_qs;
    c.ContaBancaria.NumeroConta = u"12345"_qs;
    c.ContaBancaria.DigitoConta = u"6"_qs;
    t->NossoNumero = QString::number(100000 + i);
    t->SeuNumero = u"NF" + QString::number(i);
    t->NumeroDocumento = t->SeuNumero;
    t->Carteira = u"109"_qs;
    t->DataDocumento = karvo::EncodeDate(2026, 1, 5);
    // The due dates cycle through 60 days from 5 February 2026, so i = 59 and i = 119 fall on the
    // same day however many titles there are.
    t->DataVencimento = karvo::EncodeDate(2026, 2, 5) + i % 60;
    t->ValorDocumento = Money::fromCents(10000 + i);
    t->Sacado.Nome = u"Cliente " + QString::number(i);
    t->Sacado.NumeroCPFCGC = u"12345678901"_qs;
    t->Sacado.Endereco.Rua = u"Rua Um"_qs;
    t->Sacado.Endereco.Cidade = u"Lins"_qs;
    t->Sacado.Endereco.Estado = u"SP"_qs;
    t->Sacado.Endereco.CEP = u"16400000"_qs;
    return t;
}

// Appends by inserting at position i, so f must arrive with an empty list. The fixed file date
// keeps the output independent of the day the benchmark runs.
void Enche(TCobrancaBancaria& f, const QString& banco, int n)
{
    f.DataArquivo = QDateTime(QDate(2026, 1, 5), QTime(8, 0));
    for (int i = 0; i < n; ++i)
        f.Titulos.Insert(i, Titulo(banco, i));
}

// Overwrites part of a record, counting columns from 1 as the bank layouts do: column 77 with
// "341" changes bytes 76 to 78. The record keeps its width only while the text ends inside it,
// since a longer one would extend the array.
QByteArray Campo(QByteArray r, int inicio, const QByteArray& texto)
{
    r.replace(inicio - 1, texto.size(), texto);
    return r;
}

// Header, n details and trailer, each 400 columns plus a line break: 1,002 lines for 1,000 titles.
QByteArray Retorno400(int n)
{
    const QByteArray branco(400, ' ');
    QByteArray b
        = Campo(Campo(Campo(Campo(branco, 1, "02RETORNO01COBRANCA"), 77, "341"), 95, "050126"), 109, "00001") + "\r\n";
    // Columns 4 to 29 repeat the tax number, branch and account that Titulo gives the Cedente.
    QByteArray d = Campo(branco, 1, "10212345678000195123400123456");
    d = Campo(Campo(Campo(d, 109, "06"), 153, "0000000010050"), 174, "01");
    d = Campo(Campo(Campo(d, 176, QByteArray(13, '0')), 215, QByteArray(78, '0')), 296, "060126");
    // Starting at 10000000 keeps the number eight digits wide for both sizes, so it always fills
    // columns 63 to 70 and nothing after it shifts.
    for (int i = 0; i < n; ++i)
        b += Campo(d, 63, QByteArray::number(10000000 + i)) + "\r\n";
    return b + Campo(branco, 1, "9") + "\r\n";
}

// Each title takes two records, a T followed by its U, between two header and two trailer lines:
// 2,004 lines for 1,000 titles and 20,004 for 10,000. The U record is the same for all, so only
// the T carries the title's number.
QByteArray Retorno240(int n)
{
    const QByteArray branco(240, ' ');
    QByteArray b = Campo(Campo(Campo(branco, 1, "104"), 8, "0"), 143, "2") + "\r\n";
    b += Campo(Campo(branco, 9, "T01"), 184, "0000000105012026") + "\r\n";
    QByteArray t = Campo(Campo(branco, 14, "T"), 16, "06");
    t = Campo(Campo(t, 74, "05022026000000000010050"), 199, QByteArray(15, '0'));
    const QByteArray u = Campo(
        Campo(Campo(Campo(branco, 14, "U"), 18, QByteArray(60, '0')), 108, QByteArray(30, '0')), 146, "06022026");
    for (int i = 0; i < n; ++i)
        b += Campo(t, 47, QByteArray::number(1000000000 + i)) + "\r\n" + u + "\r\n";
    return b + Campo(branco, 8, "5") + "\r\n" + Campo(branco, 8, "9") + "\r\n";
}

// Processor time of this thread: on a shared machine the wall clock also counts the time other programs
// held the processor.
qint64 TempoDeProcessador()
{
    // Work done on other threads is not counted, so the figure covers only what the calling thread
    // executes itself.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The best of a few runs, so that cold caches and a busy machine's slow spells count less.
template <class F> double Mede(F&& f, int vezes)
{
    qint64 melhor = std::numeric_limits<qint64>::max();
    for (int i = 0; i < vezes; ++i) {
        const qint64 inicio = TempoDeProcessador();
        f();
        // A run shorter than the clock's resolution would measure 0; the floor of 1 ns keeps Razao
        // from dividing by zero.
        melhor = std::min(melhor, std::max<qint64>(TempoDeProcessador() - inicio, 1));
    }
    return static_cast<double>(melhor);
}

// Files of 1,000 and 10,000 titles take milliseconds: many runs each cost little.
constexpr int kVezesArquivo = 15;

// Times arrive in nanoseconds. Runs of 2 ms and 21 ms give a ratio of 10.50 on standard output;
// the times themselves go to the error output, apart from the result lines.
void Razao(const char* nome, double pequeno, double grande)
{
    std::printf("%s %.2f 12\n", nome, grande / pequeno);
    std::fprintf(stderr, "# %s: %.1f ms and %.1f ms of processor time\n", nome, pequeno / 1e6, grande / 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin when constructed. A value already
    // in the environment is respected.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;

    for (const auto& [banco, layout, nome] : {std::tuple{u"341"_qs, laCNAB400, "boleto_remessa_cnab400"},
             std::tuple{u"104"_qs, laCNAB240, "boleto_remessa_cnab240"}}) {
        double tempos[2];
        int i = 0;
        for (int n : {1000, 10000}) {
            TCobrancaBancaria f;
            f.LayoutArquivo = layout;
            f.NomeArquivo = dir.filePath(u"remessa"_qs + QString::number(n));
            Enche(f, banco, n);
            // The titles are filled in beforehand, so only the generation is timed; every run
            // writes to the same file name.
            tempos[i++] = Mede([&] { f.GerarRemessa(); }, kVezesArquivo);
        }
        Razao(nome, tempos[0], tempos[1]);

        // A return of as many titles, as the bank would answer.
        double leitura[2];
        i = 0;
        for (int n : {1000, 10000}) {
            QFile retorno(dir.filePath(u"retorno"_qs + QString::number(n)));
            retorno.open(QIODevice::WriteOnly);
            retorno.write(layout == laCNAB400 ? Retorno400(n) : Retorno240(n));
            retorno.close();
            TCobrancaBancaria f;
            f.NomeArquivo = retorno.fileName();
            leitura[i++] = Mede(
                [&] {
                    // The same object reads the file 15 times, so the count matches only if each
                    // reading replaces the titles of the one before: piling them up would give 2n
                    // on the second run. A mismatch is reported without stopping the measurement.
                    if (!f.LerRetorno() || f.Titulos.Count() != n)
                        std::fprintf(stderr, "retorno de %d títulos mal lido\n", n);
                },
                kVezesArquivo);
        }
        Razao(layout == laCNAB400 ? "boleto_retorno_cnab400" : "boleto_retorno_cnab240", leitura[0], leitura[1]);
    }

    double pdf[2];
    int i = 0;
    for (int n : {100, 1000}) {
        std::vector<std::unique_ptr<TTitulo>> titulos;
        for (int k = 0; k < n; ++k)
            titulos.push_back(Titulo(u"341"_qs, k));
        // Every title becomes a PDF of its own, and later runs reuse the names b0.pdf, b1.pdf and
        // so on. The larger set gets two runs instead of five because each already draws 1,000
        // files.
        pdf[i++] = Mede(
            [&] {
                for (int k = 0; k < n; ++k)
                    GravaPdfDoBoleto(*titulos[static_cast<std::size_t>(k)], dir.filePath(u"b%1.pdf"_qs.arg(k)));
            },
            n == 100 ? 5 : 2);
    }
    Razao("boleto_pdf", pdf[0], pdf[1]);
    return 0;
}
