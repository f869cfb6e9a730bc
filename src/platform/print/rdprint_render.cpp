// Renderings of a finished line-printer job. Every rendering first resolves each line into the letters
// that stay visible: blanks are transparent and a later letter removes the earlier ones it overlaps.
#include "platform/print/rdprint.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <map>

namespace karvo {
namespace {

// A letter that survived overlap removal. Both measures are in columns, so a letter at half the
// default pitch has a width of 2.
struct Glifo {
    double x = 0;       // start, in columns of the default pitch counted from 0
    double largura = 1; // in the same columns
    QChar letra;
    TFonte fonte;
    // Marks a ruling stroke. Its blanks count as visible in Resolve() and Pinta() draws it as a
    // line instead of text.
    bool regua = false;
};

QString SemAcentos(const QString& texto)
{
    // Form D splits an accented letter into its base letter and combining marks, so é becomes e
    // plus U+0301 and dropping the marks leaves the plain e.
    QString decomposto = texto.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(decomposto.size());
    for (QChar c : decomposto) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // The ordinal signs have no canonical decomposition, so form D leaves them whole and they
        // need a replacement by hand.
        if (c == QChar(0xBA))
            c = QLatin1Char('o');
        else if (c == QChar(0xAA))
            c = QLatin1Char('a');
        r += c;
    }
    return r;
}

// Placements grouped by line, in the order they were made.
std::map<int, std::vector<const TColocacao*>> PorLinha(const TPagina& pagina)
{
    // The pointers refer into pagina.colocacoes, so the page must outlive the map and keep its
    // placements unchanged. Keeping the placing order matters, because Resolve() lets later
    // placements win.
    std::map<int, std::vector<const TColocacao*>> linhas;
    for (const TColocacao& c : pagina.colocacoes)
        linhas[c.linha].push_back(&c);
    return linhas;
}

int UltimaLinha(const TPagina& pagina)
{
    int ultima = pagina.linhas;
    for (const TColocacao& c : pagina.colocacoes)
        ultima = std::max(ultima, c.linha);
    return ultima;
}

// Visible letters of one line, sorted by position. `fisico` measures letters by their pitch; otherwise
// every letter takes one column.
std::vector<Glifo> Resolve(
    const std::vector<const TColocacao*>& colocacoes, const TPagina& pagina, bool fisico, TAcentuacao acentuacao)
{
    // Slack for rounding: positions build up by repeated addition, and letters that merely touch
    // must not count as overlapping.
    constexpr double eps = 1e-6;
    const double cpiPadrao = CaracteresPorPolegada(pagina.tamanho);
    std::map<double, Glifo> visiveis;
    for (const TColocacao* c : colocacoes) {
        // With a default of 10 cpi, a 20 cpi letter takes 0.5 column and a 5 cpi letter takes 2.
        const double largura = fisico ? cpiPadrao / CaracteresPorPolegada(c->fonte, pagina.tamanho) : 1.0;
        const QString texto = acentuacao == SemAcento ? SemAcentos(c->texto) : c->texto;
        double x = c->coluna - 1;
        for (QChar letra : texto) {
            // Control characters become blanks, so they advance one letter width and stay
            // transparent.
            if (letra == QLatin1Char('\r') || letra == QLatin1Char('\n') || letra == QLatin1Char('\t'))
                letra = QLatin1Char(' ');
            if (letra != QLatin1Char(' ') || c->regua) {
                // The map is keyed by starting column. The search begins four columns to the left,
                // so a letter up to four columns wide that reaches into x is still found.
                auto it = visiveis.lower_bound(x - 4.0);
                while (it != visiveis.end() && it->first < x + largura - eps) {
                    // A letter starting at 3 with width 1 ends at 4: a new letter at 3.5 erases
                    // it, while one at 4 leaves it alone.
                    if (it->first + it->second.largura > x + eps)
                        it = visiveis.erase(it);
                    else
                        ++it;
                }
                visiveis[x] = Glifo{x, largura, letra, c->fonte, c->regua};
            }
            // Blanks advance too, so the text after them keeps its position although no blank is
            // stored.
            x += largura;
        }
    }
    std::vector<Glifo> r;
    r.reserve(visiveis.size());
    for (auto& [x, g] : visiveis)
        r.push_back(g);
    return r;
}

// Consecutive letters of one font that touch each other print as one run.
struct Trecho {
    double x = 0;
    double largura = 0; // of one letter
    TFonte fonte;
    bool regua = false;
    QString texto;
};

std::vector<Trecho> Trechos(const std::vector<Glifo>& glifos)
{
    std::vector<Trecho> r;
    for (const Glifo& g : glifos) {
        if (!r.empty()) {
            Trecho& t = r.back();
            // Where the next letter must start to join the run. Blanks are not stored, so a gap
            // between words ends the run and the next word gets its own exact position.
            const double fim = t.x + t.largura * double(t.texto.size());
            if (t.fonte == g.fonte && t.regua == g.regua && std::abs(fim - g.x) < 1e-6) {
                t.texto += g.letra;
                continue;
            }
        }
        r.push_back(Trecho{g.x, g.largura, g.fonte, g.regua, QString(g.letra)});
    }
    return r;
}

// Portuguese letters in the printer's multilingual code page; anything else loses its accent.
char Cp850(QChar c)
{
    static const std::map<ushort, unsigned char> tabela = {
        {0xE1, 0xA0},
        {0xE0, 0x85},
        {0xE2, 0x83},
        {0xE3, 0xC6},
        {0xE9, 0x82},
        {0xEA, 0x88},
        {0xED, 0xA1},
        {0xF3, 0xA2},
        {0xF4, 0x93},
        {0xF5, 0xE4},
        {0xFA, 0xA3},
        {0xFC, 0x81},
        {0xE7, 0x87},
        {0xC1, 0xB5},
        {0xC0, 0xB7},
        {0xC2, 0xB6},
        {0xC3, 0xC7},
        {0xC9, 0x90},
        {0xCA, 0xD2},
        {0xCD, 0xD6},
        {0xD3, 0xE0},
        {0xD4, 0xE2},
        {0xD5, 0xE5},
        {0xDA, 0xE9},
        {0xC7, 0x80},
        {0xBA, 0xA7},
        {0xAA, 0xA6},
        {0xB0, 0xF8},
    };
    // ASCII is the same in both encodings and skips the table.
    if (c.unicode() < 0x80)
        return char(c.unicode());
    auto it = tabela.find(c.unicode());
    if (it != tabela.end())
        return char(it->second);
    // A letter outside the table falls back to its base, so ñ gives n. What is still not ASCII
    // after that becomes a question mark.
    const QString simples = SemAcentos(QString(c));
    return !simples.isEmpty() && simples.at(0).unicode() < 0x80 ? char(simples.at(0).unicode()) : '?';
}

QByteArray ComandosFonte(TFonte fonte, TSize padrao)
{
    // The pitch is taken without the expanded flag because double width goes out separately
    // through ESC W. The tests below use limits between the pitches, which avoids comparing
    // doubles for equality.
    const double cpi = CaracteresPorPolegada(fonte.sem(expandido), padrao);
    QByteArray r;
    auto esc = [&r](std::initializer_list<int> bytes) {
        for (int b : bytes)
            r += char(b);
    };
    bool largo = fonte.tem(expandido);
    if (cpi > 19.0)
        esc({0x1B, 'M', 0x0F}); // elite condensed: 20 cpi
    else if (cpi > 16.0)
        esc({0x1B, 'P', 0x0F}); // pica condensed: 17.14 cpi
    else if (cpi > 14.0)
        esc({0x1B, 'g', 0x12});
    else if (cpi > 11.0)
        esc({0x1B, 'M', 0x12});
    else if (cpi > 7.0)
        esc({0x1B, 'P', 0x12});
    else {
        esc({0x1B, 'P', 0x12});
        largo = true; // 5 cpi is double-width pica
    }
    // Width, bold, italic and underline are each sent as on or off, so no style carries over from
    // the run before.
    esc({0x1B, 'W', largo ? 1 : 0});
    esc({0x1B, fonte.tem(negrito) ? 'E' : 'F'});
    esc({0x1B, fonte.tem(italico) ? '4' : '5'});
    esc({0x1B, '-', fonte.tem(sublinhado) ? 1 : 0});
    return r;
}

} // namespace

QStringList TRDprint::LinhasTexto(int pagina) const
{
    QStringList linhas;
    // Pages count from 1. A number outside the job gives an empty list, while a blank page still
    // gives one empty string per line.
    if (pagina < 1 || pagina > int(paginas_.size()))
        return linhas;
    const TPagina& p = paginas_[pagina - 1];
    const auto porLinha = PorLinha(p);
    const int ultima = UltimaLinha(p);
    for (int l = 1; l <= ultima; ++l) {
        QString linha;
        auto it = porLinha.find(l);
        if (it != porLinha.end()) {
            for (const Glifo& g : Resolve(it->second, p, false, Acentuacao)) {
                // Without physical widths each letter is one column wide, so rounding gives its
                // index in the string. The line is padded with blanks just far enough to hold it.
                const int coluna = int(g.x + 0.5);
                if (linha.size() <= coluna)
                    linha.append(QString(coluna + 1 - linha.size(), QLatin1Char(' ')));
                linha[coluna] = g.letra;
            }
        }
        linhas << linha;
    }
    return linhas;
}

QString TRDprint::ComoTexto() const
{
    QStringList paginas;
    // Every line ends in a newline, and form feeds go only between pages.
    for (int i = 1; i <= int(paginas_.size()); ++i)
        paginas << LinhasTexto(i).join(QLatin1Char('\n')) + QLatin1Char('\n');
    return paginas.join(QLatin1Char('\f'));
}

QByteArray TRDprint::ComoEscP() const
{
    QByteArray r;
    r += "\x1B@"; // reset
    for (const TPagina& p : paginas_) {
        const int ultima = UltimaLinha(p);
        // The literals are split because a hex escape takes in every hex digit after it, so a 0, 2
        // or C in the same literal would become part of the escape. Line spacing goes first, since
        // ESC C measures the page length in the current spacing.
        r += p.lpp == Oito ? QByteArray("\x1B"
                                        "0")
                           : QByteArray("\x1B"
                                        "2");
        r += "\x1B"
             "C";
        // ESC C takes the length as a single byte from 1 to 127.
        r += char(std::clamp(ultima, 1, 127));
        const auto porLinha = PorLinha(p);
        const double cpiPadrao = CaracteresPorPolegada(p.tamanho);
        for (int l = 1; l <= ultima; ++l) {
            auto it = porLinha.find(l);
            if (it != porLinha.end()) {
                for (const Trecho& t : Trechos(Resolve(it->second, p, true, Acentuacao))) {
                    // Absolute horizontal position in 1/60 inch.
                    const int pos = int(t.x / cpiPadrao * 60.0 + 0.5);
                    r += "\x1B$";
                    // Low byte first: column offset 50 at 10 cpi is 300 sixtieths of an inch, sent
                    // as 44 and 1.
                    r += char(pos & 0xFF);
                    r += char((pos >> 8) & 0xFF);
                    r += ComandosFonte(t.fonte, p.tamanho);
                    for (QChar c : t.texto)
                        r += Acentuacao == SemAcento ? char(c.unicode() < 0x80 ? c.unicode() : '?') : Cp850(c);
                }
                r += '\r';
            }
            r += '\n';
        }
        r += '\f';
    }
    return r;
}

QSizeF TRDprint::TamanhoPagina(const TPagina& pagina)
{
    // In inches: 80 columns at 10 cpi and 66 lines at 6 per inch give 8 by 11.
    return QSizeF(double(pagina.colunas) / CaracteresPorPolegada(pagina.tamanho),
        double(UltimaLinha(pagina)) / double(pagina.lpp));
}

void TRDprint::Pinta(QPainter& painter, int pagina, double dpi) const
{
    if (pagina < 1 || pagina > int(paginas_.size()))
        return;
    const TPagina& p = paginas_[pagina - 1];
    const double coluna = dpi / CaracteresPorPolegada(p.tamanho);
    const double altura = dpi / double(p.lpp);
    QFont base(FonteGrafica);
    base.setStyleHint(QFont::Monospace);
    // At 600 dpi and 6 lines per inch a line is 100 pixels high, the font 85, and the baseline
    // sits 80 below the top. The lower bound keeps the pixel size valid at tiny resolutions.
    base.setPixelSize(std::max(1, int(altura * 0.85)));
    painter.save();
    painter.setPen(Qt::black);
    for (const auto& [linha, colocacoes] : PorLinha(p)) {
        const double topo = (linha - 1) * altura;
        for (const Trecho& t : Trechos(Resolve(colocacoes, p, true, Acentuacao))) {
            const double x = t.x * coluna;
            const double passo = t.largura * coluna;
            // A ruling ignores its letters and becomes one stroke through the middle of the line,
            // as long as the whole run.
            if (t.regua) {
                painter.drawLine(QPointF(x, topo + altura / 2), QPointF(x + passo * t.texto.size(), topo + altura / 2));
                continue;
            }
            QFont f = base;
            f.setBold(t.fonte.tem(negrito));
            f.setItalic(t.fonte.tem(italico));
            f.setUnderline(t.fonte.tem(sublinhado));
            painter.setFont(f);
            // The font's own advance rarely equals the pitch, so the run is stretched sideways to
            // fit: a step of 60 with a natural width of 50 scales by 1.2. Moving the origin before
            // scaling keeps x itself unscaled.
            const double natural = QFontMetricsF(f, painter.device()).horizontalAdvance(QLatin1Char('M'));
            painter.save();
            painter.translate(x, topo + altura * 0.8);
            painter.scale(natural > 0 ? passo / natural : 1.0, 1.0);
            painter.drawText(QPointF(0, 0), t.texto);
            painter.restore();
        }
    }
    painter.restore();
}

bool TRDprint::GravaPdf(const QString& arquivo, QString* erro) const
{
    constexpr int dpi = 600;
    QPdfWriter pdf(arquivo);
    pdf.setResolution(dpi);
    pdf.setTitle(Titulo);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // A job without pages still yields a file, with one blank page sized from a default TPagina.
    const TPagina vazia;
    const TPagina& primeira = paginas_.empty() ? vazia : paginas_.front();
    // The size must be set before begin(), which opens the first page. For later pages it is set
    // before newPage() for the same reason.
    pdf.setPageSize(QPageSize(TamanhoPagina(primeira), QPageSize::Inch));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        if (erro)
            *erro = QStringLiteral("Não foi possível gravar o arquivo ") + arquivo;
        return false;
    }
    for (int i = 1; i <= int(paginas_.size()); ++i) {
        if (i > 1) {
            pdf.setPageSize(QPageSize(TamanhoPagina(paginas_[i - 1]), QPageSize::Inch));
            pdf.newPage();
        }
        Pinta(painter, i, dpi);
    }
    painter.end();
    return true;
}

} // namespace karvo
