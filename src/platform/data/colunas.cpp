/*
 * Keeps the cells of a result column by column and rebuilds a QVariant when a cell is read. A
 * column takes its type from the first cell appended to it, carries a null mask only from its
 * first null on, and turns into a plain QVariant array when a later cell has another type. The
 * caller appends one cell to every column and then calls fechaLinha, which alone advances the row
 * count. Row and column numbers must be in range, since they index the vectors directly.
 */
#include "platform/data/colunas.h"

namespace karvo::data {
namespace {

// T must be exactly the type the variant holds, because the cast checks nothing; adiciona calls
// this only after matching the column's tipo to the value.
template <typename T> T& Conteudo(QVariant& v)
{
    // The value is moved out of a variant that is about to go: no copy of its text or date.
    return *static_cast<T*>(v.data());
}

} // namespace

// A negative count becomes 0 instead of wrapping to a huge size_t. A forecast of 0 only means that
// the arrays grow as cells arrive.
ColunasLidas::ColunasLidas(int colunas, int linhasPrevistas)
    : colunas_(std::size_t(std::max(0, colunas)))
    , previstas_(std::max(0, linhasPrevistas))
{
}

void ColunasLidas::adiciona(int coluna, QVariant&& valor)
{
    colunas_[std::size_t(coluna)].adiciona(std::move(valor), previstas_);
}

QVariant ColunasLidas::valor(int linha, int coluna) const
{
    return colunas_[std::size_t(coluna)].valor(linha);
}

std::vector<QVariant> LinhasLidas::linha(int linha) const
{
    std::vector<QVariant> r;
    const int n = colunas();
    r.reserve(std::size_t(n));
    for (int c = 0; c < n; ++c)
        r.push_back(valor(linha, c));
    return r;
}

// The array a value of this type goes to; nulls carry their column's type, so they pick the same one.
ColunasLidas::Tipo ColunasLidas::tipoDe(const QMetaType& t)
{
    switch (t.id()) {
    case QMetaType::Double:
        return Tipo::Real;
    case QMetaType::LongLong:
        return Tipo::Inteiro;
    case QMetaType::QString:
        return Tipo::Texto;
    case QMetaType::QDateTime:
        return Tipo::DataHora;
    default:
        return Tipo::Variante;
    }
}

void ColunasLidas::Coluna::adiciona(QVariant&& v, int previstas)
{
    const Tipo t = tipoDe(v.metaType());
    if (tipo == Tipo::Nenhum) {
        tipo = t;
        const std::size_t n = std::size_t(previstas);
        switch (tipo) {
        case Tipo::Real:
            reais.reserve(n);
            break;
        case Tipo::Inteiro:
            inteiros.reserve(n);
            break;
        case Tipo::Texto:
            textos.reserve(n);
            break;
        case Tipo::DataHora:
            datas.reserve(n);
            break;
        default:
            variantes.reserve(n);
            break;
        }
    } else if (t != tipo && tipo != Tipo::Variante) {
        // Must run before tamanho grows: it reads back exactly the cells stored so far, and the
        // new one is then pushed as a variant.
        viraVariante();
    }
    ++tamanho;
    if (tipo == Tipo::Variante) {
        variantes.push_back(std::move(v));
        return;
    }
    const bool nulo = v.isNull();
    if (nulo && !temNulo) {
        temNulo = true;
        nulos.reserve(std::size_t(std::max(previstas, tamanho)));
        // When the first null is the fourth cell, tamanho is already 4, so three false entries are
        // filled in and the push below adds the true one; nulos[i] then matches cell i.
        nulos.resize(std::size_t(tamanho - 1), false);
    }
    if (temNulo)
        nulos.push_back(nulo);
    switch (tipo) {
    case Tipo::Real:
        // A null still pushes a placeholder, so that the typed array keeps one entry per row and
        // stays indexable by row.
        reais.push_back(nulo ? 0.0 : *static_cast<const double*>(v.constData()));
        break;
    case Tipo::Inteiro:
        inteiros.push_back(nulo ? 0 : *static_cast<const qlonglong*>(v.constData()));
        break;
    case Tipo::Texto:
        textos.push_back(nulo ? QString() : std::move(Conteudo<QString>(v)));
        break;
    case Tipo::DataHora:
        datas.push_back(nulo ? QDateTime() : std::move(Conteudo<QDateTime>(v)));
        break;
    default:
        break;
    }
}

QVariant ColunasLidas::Coluna::valor(int linha) const
{
    const std::size_t i = std::size_t(linha);
    if (tipo == Tipo::Variante)
        return variantes[i];
    if (temNulo && nulos[i]) {
        switch (tipo) {
        case Tipo::Real:
            return QVariant(QMetaType::fromType<double>());
        case Tipo::Inteiro:
            return QVariant(QMetaType::fromType<qlonglong>());
        case Tipo::Texto:
            return QVariant(QMetaType::fromType<QString>());
        default:
            return QVariant(QMetaType::fromType<QDateTime>());
        }
    }
    switch (tipo) {
    case Tipo::Real:
        return QVariant(reais[i]);
    case Tipo::Inteiro:
        return QVariant(inteiros[i]);
    case Tipo::Texto:
        return QVariant(textos[i]);
    case Tipo::DataHora:
        return QVariant(datas[i]);
    default:
        return {};
    }
}

void ColunasLidas::Coluna::viraVariante()
{
    // A driver that mixes types within a column: its cells go back to being variants.
    std::vector<QVariant> todas;
    todas.reserve(std::size_t(tamanho));
    for (int i = 0; i < tamanho; ++i)
        todas.push_back(valor(i));
    // The old tipo and arrays had to stay intact until here, because valor read every cell through
    // them, typed nulls included.
    variantes = std::move(todas);
    tipo = Tipo::Variante;
    temNulo = false;
    nulos = {};
    reais = {};
    inteiros = {};
    textos = {};
    datas = {};
}

} // namespace karvo::data
