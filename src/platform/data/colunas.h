#pragma once
// The rows a dataset read when it opened, by row and column. Private to the data folder.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <vector>

namespace karvo::data {

class LinhasLidas {
public:
    virtual ~LinhasLidas() = default;
    virtual int linhas() const = 0;
    virtual int colunas() const = 0;
    virtual QVariant valor(int linha, int coluna) const = 0;
    std::vector<QVariant> linha(int linha) const;
};

// Rows copied out of a result, kept column by column in typed arrays: a large result costs a few machine
// words a cell instead of a QVariant each, and a cell becomes a QVariant only when it is read.
class ColunasLidas final : public LinhasLidas {
public:
    ColunasLidas(int colunas, int linhasPrevistas);

    // Appends the next cell of a column; every column gets one cell a row. A cell reads back as the
    // same value it was given, of the same type, null of the same type included.
    void adiciona(int coluna, QVariant&& valor);

    int linhas() const override { return linhas_; }
    int colunas() const override { return int(colunas_.size()); }
    QVariant valor(int linha, int coluna) const override;
    // One row read in full, after every column got its cell.
    void fechaLinha() { ++linhas_; }

private:
    enum class Tipo { Nenhum, Real, Inteiro, Texto, DataHora, Variante };
    static Tipo tipoDe(const QMetaType& t);
    struct Coluna {
        Tipo tipo = Tipo::Nenhum;
        bool temNulo = false;
        std::vector<bool> nulos; // kept once a null came
        std::vector<double> reais;
        std::vector<qlonglong> inteiros;
        std::vector<QString> textos;
        std::vector<QDateTime> datas;
        std::vector<QVariant> variantes; // whatever the typed arrays do not hold
        int tamanho = 0;

        void adiciona(QVariant&& valor, int previstas);
        QVariant valor(int linha) const;
        void viraVariante();
    };
    std::vector<Coluna> colunas_;
    int previstas_ = 0;
    int linhas_ = 0;
};

} // namespace karvo::data
