#pragma once
// The line printer: a page is a grid of lines and columns, and text is placed at a line and a column in
// a font. Placements are kept in order; blanks are transparent and later letters cover earlier ones.
// A finished job renders as plain text, as ESC/P bytes for a dot-matrix printer, or through QPainter.

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
class QByteArray;

namespace karvo {

// One font style of the printer. A font set combines them; layouts pass one member.
enum TTipoFonte : std::uint16_t {
    negrito = 1 << 0,
    italico = 1 << 1,
    sublinhado = 1 << 2,
    expandido = 1 << 3,
    normal = 1 << 4,
    comp12 = 1 << 5,
    comp17 = 1 << 6,
    comp20 = 1 << 7,
    comp15 = 1 << 8,
};

class TFonte {
public:
    constexpr TFonte() = default;
    constexpr TFonte(TTipoFonte t)
        : bits_(t)
    {
    }
    constexpr bool tem(TTipoFonte t) const { return (bits_ & t) != 0; }
    constexpr TFonte sem(TTipoFonte t) const { return TFonte(std::uint16_t(bits_ & ~std::uint16_t(t))); }
    constexpr std::uint16_t bits() const { return bits_; }
    friend constexpr TFonte operator|(TFonte a, TFonte b) { return TFonte(std::uint16_t(a.bits_ | b.bits_)); }
    friend constexpr bool operator==(TFonte a, TFonte b) = default;

private:
    constexpr explicit TFonte(std::uint16_t b)
        : bits_(b)
    {
    }
    std::uint16_t bits_ = 0;
};
constexpr TFonte operator|(TTipoFonte a, TTipoFonte b)
{
    return TFonte(a) | TFonte(b);
}

enum TLpp { Seis = 6, Oito = 8 };                              // lines per inch
enum TSize { S05cpp, S10cpp, S12cpp, S17cpp, S20cpp, S15cpp }; // default pitch
enum TImpressora { Epson, HP };
enum TAcentuacao { SemAcento, Transliterate };

// Characters per inch of a default pitch and of a font set printed on a report of that default.
double CaracteresPorPolegada(TSize tamanho);
double CaracteresPorPolegada(TFonte fonte, TSize padrao);

struct TColocacao {
    int linha = 0;  // 1 = first line of the page
    int coluna = 0; // 1 = first column of the grid
    TFonte fonte;
    QString texto;
    bool regua = false; // a horizontal rule from `coluna` over `texto.size()` columns
};

// A finished page with the geometry it was printed under.
struct TPagina {
    std::vector<TColocacao> colocacoes;
    int linhas = 66;
    int colunas = 80;
    TLpp lpp = Seis;
    TSize tamanho = S10cpp;
};

class TRDprint {
public:
    // Settings; a layout may change them after the job opened, and they stay after the print.
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    TLpp TamanhoQteLPP = Seis;
    TSize FonteTamanhoPadrao = S10cpp;
    TImpressora Impressora = Epson;
    QString FonteGrafica = QStringLiteral("Courier New");
    TAcentuacao Acentuacao = SemAcento;
    int NumerodeCopias = 1;
    QString Titulo;

    // Error event: (number, text). Unassigned, a placement outside the page is dropped silently and a
    // print without an open job shows its message.
    std::function<void(int, const QString&)> OnErro;

    void Abrir();
    void Fechar();

    bool ImpF(int Linha, int Coluna, const QString& texto, TFonte Fonte);
    bool Imp(int Linha, int Coluna, const QString& texto);
    // Right-aligned: the text ends at `Coluna`.
    bool ImpD(int Linha, int Coluna, const QString& texto, TFonte Fonte);
    // A rule over columns `de` to `ate`.
    bool LinhaH(int Linha, int de, int ate);
    int Novapagina();

    // Pages of the last job, the current one included while the job is open.
    const std::vector<TPagina>& Paginas() const { return paginas_; }
    int PaginaAtual() const { return int(paginas_.size()); }

    // Renderings. Text puts one character per column, whatever its pitch; pages are separated by a
    // form feed. ESC/P and QPainter place every letter at its physical position.
    QStringList LinhasTexto(int pagina) const;
    QString ComoTexto() const;
    QByteArray ComoEscP() const;
    // Size of a page in inches.
    static QSizeF TamanhoPagina(const TPagina& pagina);
    // Paints one page with the painter's origin at the page's top-left corner, `dpi` device units per inch.
    void Pinta(QPainter& painter, int pagina, double dpi) const;
    // Writes every page to a PDF file; false with a reason in `erro` when the file cannot be written.
    bool GravaPdf(const QString& arquivo, QString* erro = nullptr) const;

private:
    bool coloca(int linha, int coluna, const QString& texto, TFonte fonte, bool regua);
    void fechaPagina();

    std::vector<TPagina> paginas_;
    bool aberto_ = false;
};

} // namespace karvo
