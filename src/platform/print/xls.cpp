// Excel 97 workbooks (BIFF8 records in a compound file). Only what a one-sheet export needs: fonts,
// number formats for dates, a shared string table, number and string cells, column widths.

#include "platform/print/planilha.h"

#include <QHash>

#include <cstring>
#include <stdexcept>

namespace karvo {

namespace {

constexpr int kMaxRecord = 8224; // payload of one BIFF8 record
// Rows count from 0, so the last one is 65535, the most that a cell's 16-bit row field can hold.
constexpr int kMaxLinhas = 65536;
constexpr int kMaxColunas = 256;

// Writes the low 16 bits, least significant byte first, whatever the host's byte order; higher
// bits are dropped.
void put16(QByteArray& b, quint32 v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void put32(QByteArray& b, quint32 v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// Copies the bits through memcpy, since reading a double through an integer pointer would be
// undefined, then writes the low half first.
void putDouble(QByteArray& b, double d)
{
    quint64 bits;
    std::memcpy(&bits, &d, 8);
    put32(b, quint32(bits & 0xFFFFFFFF));
    put32(b, quint32(bits >> 32));
}

// Writes type, payload size and payload. Nothing is split here, so callers must keep the payload
// within kMaxRecord; Sst cuts its own table for that reason.
void record(QByteArray& s, quint16 tipo, const QByteArray& dados)
{
    put16(s, tipo);
    put16(s, static_cast<quint32>(dados.size()));
    s.append(dados);
}

// Decides the width for a whole string: "São" takes one byte per character, while a single "€"
// (U+20AC) makes every character of its string take two.
bool latin1(const QString& t)
{
    for (QChar c : t)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// The characters of a string, one byte each when they all fit, else UTF-16LE.
QByteArray chars(const QString& t, bool compact)
{
    QByteArray b;
    b.reserve(t.size() * (compact ? 1 : 2));
    for (QChar c : t) {
        if (compact)
            b.append(char(c.unicode()));
        else
            put16(b, c.unicode());
    }
    return b;
}

// The length is a single byte and counts characters, not bytes, so the text must not exceed 255
// characters. The sheet name is already cut to 31.
QByteArray shortString(const QString& t)
{
    const bool compact = latin1(t);
    QByteArray b;
    b.append(char(t.size()));
    b.append(char(compact ? 0 : 1));
    b.append(chars(t, compact));
    return b;
}

QByteArray longString(const QString& t)
{
    const bool compact = latin1(t);
    QByteArray b;
    put16(b, static_cast<quint32>(t.size()));
    b.append(char(compact ? 0 : 1));
    b.append(chars(t, compact));
    return b;
}

// The shared string table, split into CONTINUE records; a string cut between two records repeats its
// one-byte option flags at the start of the next.
class Sst {
public:
    // Returns the text's position in the table, adding it on first sight. Repeats still raise
    // total_: cells "A", "B", "A" get 0, 1, 0 and leave a total of 3 with 2 distinct strings, the
    // two counts that head the table.
    int indice(const QString& t)
    {
        ++total_;
        auto it = ids_.find(t);
        if (it != ids_.end())
            return it.value();
        const int id = static_cast<int>(lista_.size());
        ids_.insert(t, id);
        lista_.push_back(t);
        return id;
    }

    QByteArray records() const
    {
        std::vector<QByteArray> recs(1);
        put32(recs[0], static_cast<quint32>(total_));
        put32(recs[0], static_cast<quint32>(lista_.size()));
        for (const QString& t : lista_) {
            const bool compact = latin1(t);
            const int w = compact ? 1 : 2;
            // The 3-byte header (length and flags) and the first character must share a record;
            // only the characters after that may be cut.
            if (recs.back().size() + 3 + w > kMaxRecord)
                recs.emplace_back();
            put16(recs.back(), static_cast<quint32>(t.size()));
            recs.back().append(char(compact ? 0 : 1));
            const QByteArray c = chars(t, compact);
            int at = 0;
            while (at < c.size()) {
                // Rounds the free room down to whole characters, so a two-byte one is never
                // halved. After a repeated flags byte 8223 bytes remain, of which a wide string
                // uses 8222. A compact string of 10000 characters opening the table puts 8213 in
                // the first record, after 8 bytes of counts and 3 of header, and 1787 in the next.
                const int cabe = (kMaxRecord - static_cast<int>(recs.back().size())) / w * w;
                if (cabe <= 0) {
                    recs.emplace_back();
                    recs.back().append(char(compact ? 0 : 1));
                    continue;
                }
                const int n = std::min<int>(cabe, static_cast<int>(c.size()) - at);
                recs.back().append(c.constData() + at, n);
                at += n;
            }
        }
        QByteArray out;
        for (std::size_t i = 0; i < recs.size(); ++i)
            record(out, i == 0 ? 0x00FC : 0x003C, recs[i]);
        return out;
    }

private:
    QHash<QString, int> ids_;
    std::vector<QString> lista_;
    int total_ = 0;
};

QByteArray bof(quint16 tipo)
{
    QByteArray d;
    put16(d, 0x0600);
    put16(d, tipo);
    put16(d, 0x0DBB);
    put16(d, 0x07CC);
    put32(d, 0);
    put32(d, 0x00000006);
    return d;
}

// Builds one format record. Cells refer to these by position, so the order in which fecha() writes
// them fixes the numbers 15, 16 and 17 that linha() uses.
QByteArray xf(quint16 fonte, quint16 formato, bool estilo)
{
    QByteArray d;
    put16(d, fonte);
    put16(d, formato);
    put16(d, estilo ? 0xFFF5 : 0x0001); // locked; a style has no parent
    d.append(char(0x20));               // bottom aligned
    d.append(char(0));
    d.append(char(0));
    d.append(char(estilo ? 0xF4 : (formato ? 0x04 : 0x00))); // a cell's own number format
    put32(d, 0);
    put32(d, 0);
    put16(d, 0x20C0);
    return d;
}

// ---- compound file ----

constexpr quint32 kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFat = 0xFFFFFFFD, kDif = 0xFFFFFFFC;
// One sector holds 128 four-byte table entries or four 128-byte directory entries.
constexpr int kSetor = 512;

// Always 128 bytes long, as the directory is an array of fixed entries. The name field has 64
// bytes including its terminator, which limits the name to 31 characters. Children and siblings
// are entry positions, with kFree for none.
QByteArray dirEntry(const QString& nome, quint8 tipo, quint32 filho, quint32 inicio, quint32 tamanho)
{
    QByteArray d;
    for (QChar c : nome)
        put16(d, c.unicode());
    put16(d, 0);
    d.append(QByteArray(64 - d.size(), '\0'));
    put16(d, static_cast<quint32>((nome.size() + 1) * 2));
    d.append(char(tipo));
    d.append(char(1)); // black
    put32(d, kFree);   // left
    put32(d, kFree);   // right
    put32(d, filho);
    d.append(QByteArray(16 + 4 + 8 + 8, '\0')); // class id, state bits, times
    put32(d, inicio);
    put32(d, tamanho);
    put32(d, 0);
    return d;
}

// Wraps the workbook stream in a container laid out as header, workbook, one directory sector, FAT
// sectors, then DIFAT sectors. Sector numbers start after the header, so sector 0 is the
// workbook's first. The numbers computed for the tables hold only while the parts are appended in
// this same order.
QByteArray compoundFile(QByteArray workbook)
{
    // Streams under 4096 bytes would belong in the mini stream; padding keeps the layout to one kind.
    if (workbook.size() < 4096)
        workbook.append(QByteArray(4096 - workbook.size(), '\0'));
    // Taken before the sector padding, so the directory records the stream's own length: 5000
    // bytes gain 120 to fill 10 sectors but are still listed as 5000.
    const quint32 tamanho = static_cast<quint32>(workbook.size());
    workbook.append(QByteArray((kSetor - workbook.size() % kSetor) % kSetor, '\0'));
    const quint32 w = static_cast<quint32>(workbook.size() / kSetor);
    const quint32 dir = 1;
    quint32 fat = 1, dif = 0;
    // The FAT also has to cover its own sectors and the DIFAT's, so the counts are recomputed
    // until they settle. With 127 workbook sectors the first total is 129, which needs 2 FAT
    // sectors; the next is 130, which still needs 2. The counts never shrink between passes, so
    // the loop ends.
    for (;;) {
        const quint32 total = w + dir + fat + dif;
        const quint32 precisaFat = (total + 127) / 128;
        const quint32 precisaDif = precisaFat > 109 ? (precisaFat - 109 + 126) / 127 : 0;
        if (precisaFat == fat && precisaDif == dif)
            break;
        fat = precisaFat;
        dif = precisaDif;
    }
    const quint32 dirAt = w, fatAt = w + dir, difAt = fatAt + fat;

    std::vector<quint32> tabela(fat * 128, kFree);
    // Each entry names the sector that follows it in the stream. The workbook is contiguous, so it
    // is a plain run closed by kEnd; entries beyond the last sector stay free.
    for (quint32 i = 0; i < w; ++i)
        tabela[i] = i + 1 < w ? i + 1 : kEnd;
    tabela[dirAt] = kEnd;
    for (quint32 i = 0; i < fat; ++i)
        tabela[fatAt + i] = kFat;
    for (quint32 i = 0; i < dif; ++i)
        tabela[difAt + i] = kDif;

    QByteArray h;
    h.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    h.append(QByteArray(16, '\0'));
    put16(h, 0x003E);
    put16(h, 0x0003);
    put16(h, 0xFFFE);
    put16(h, 9); // 512-byte sectors
    put16(h, 6); // 64-byte mini sectors
    h.append(QByteArray(6, '\0'));
    put32(h, 0); // directory sectors (version 3: 0)
    put32(h, fat);
    put32(h, dirAt);
    put32(h, 0);
    put32(h, 4096);
    put32(h, kEnd); // no mini FAT
    put32(h, 0);
    put32(h, dif ? difAt : kEnd);
    put32(h, dif);
    // Fills the header to exactly 512 bytes; a different length would shift every sector after it.
    for (quint32 i = 0; i < 109; ++i)
        put32(h, i < fat ? fatAt + i : kFree);

    QByteArray out = h;
    out.append(workbook);
    QByteArray d;
    // The root's child is entry 1, the workbook, whose stream starts at sector 0. The two blank
    // entries complete the directory's sector.
    d.append(dirEntry(QStringLiteral("Root Entry"), 5, 1, kEnd, 0));
    d.append(dirEntry(QStringLiteral("Workbook"), 2, kFree, 0, tamanho));
    d.append(dirEntry(QString(), 0, kFree, 0, 0));
    d.append(dirEntry(QString(), 0, kFree, 0, 0));
    out.append(d);
    for (quint32 v : tabela)
        put32(out, v);
    // The FAT sectors past the first 109 are listed in DIFAT sectors, 127 to a sector and a link.
    quint32 listados = 109;
    for (quint32 i = 0; i < dif; ++i) {
        QByteArray s;
        for (int k = 0; k < 127; ++k, ++listados)
            put32(s, listados < fat ? fatAt + listados : kFree);
        // Links to the next DIFAT sector, and the last one closes the chain.
        put32(s, i + 1 < dif ? difAt + i + 1 : kEnd);
        out.append(s);
    }
    return out;
}

// Collects the sheet in memory and writes the file only in fecha(). Cell records wait in celulas_
// because the string table, complete only after the last row, precedes them in the stream. Rows
// must therefore all be given before fecha(), and an object dropped without it leaves no file.
class Xls : public Planilha {
public:
    Xls(const QString& caminho, const QString& folha)
        : caminho_(caminho)
        , folha_(folha.left(31))
    {
    }

    void largura(int coluna, double caracteres) override
    {
        // Columns outside the format are ignored here, whereas linha() fails on them. A repeated
        // column keeps its last width.
        if (coluna >= 0 && coluna < kMaxColunas)
            larguras_[coluna] = caracteres;
    }

    void linha(int numero, const std::vector<CelulaPlanilha>& celulas) override
    {
        // Both limits are tested before a cell is added, so a refused row leaves nothing behind.
        // The column limit counts trailing empty cells too.
        if (numero >= kMaxLinhas)
            falha(QStringLiteral("o formato Excel 97 (.xls) comporta no máximo 65.536 linhas"));
        if (static_cast<int>(celulas.size()) > kMaxColunas)
            falha(QStringLiteral("o formato Excel 97 (.xls) comporta no máximo 256 colunas"));
        for (std::size_t c = 0; c < celulas.size(); ++c) {
            const CelulaPlanilha& x = celulas[c];
            // An empty text is an empty cell: readers refuse empty strings in the string table.
            if (x.tipo == CelulaPlanilha::Vazia || (x.tipo >= CelulaPlanilha::Data && !x.data.isValid())
                || (x.tipo == CelulaPlanilha::Texto && x.texto.isEmpty()))
                continue;
            QByteArray d;
            put16(d, static_cast<quint32>(numero));
            put16(d, static_cast<quint32>(c));
            if (x.tipo == CelulaPlanilha::Texto) {
                put16(d, 15);
                put32(d, static_cast<quint32>(sst_.indice(x.texto.left(32767))));
                record(celulas_, 0x00FD, d); // LABELSST
            } else {
                const bool data = x.tipo != CelulaPlanilha::Numero;
                // Positions of the formats written by fecha(): 15 general, 16 date, 17 date and
                // time. Dates are stored as plain numbers, and only the format makes them show as
                // dates.
                put16(d, data ? (x.tipo == CelulaPlanilha::Data ? 16 : 17) : 15);
                putDouble(d, data ? SerialPlanilha(x.data) : x.numero);
                record(celulas_, 0x0203, d); // NUMBER
            }
            ultimaLinha_ = std::max(ultimaLinha_, numero);
            ultimaColuna_ = std::max(ultimaColuna_, static_cast<int>(c));
        }
    }

    // Builds two runs of records, each from a BOF to an EOF: the workbook's globals, then the
    // sheet. Order matters, since fonts, formats and strings are referred to by position.
    void fecha() override
    {
        QByteArray g;
        record(g, 0x0809, bof(0x0005));
        {
            QByteArray d;
            put16(d, 1200); // UTF-16 code page
            record(g, 0x0042, d);
        }
        {
            QByteArray d;
            for (quint32 v : {0u, 0u, 0x4000u, 0x2000u, 0x0038u, 0u, 0u, 1u, 0x0258u})
                put16(d, v);
            record(g, 0x003D, d); // WINDOW1
        }
        {
            QByteArray d;
            put16(d, 0);
            record(g, 0x0022, d); // 1900 dates
        }
        for (int i = 0; i < 4; ++i) {
            QByteArray d;
            for (quint32 v : {200u, 0u, 0x7FFFu, 400u, 0u})
                put16(d, v);
            d.append(QByteArray(4, '\0'));
            d.append(shortString(QStringLiteral("Arial")));
            record(g, 0x0031, d); // FONT
        }
        // These ids must match those passed to xf() for the two date formats below.
        for (auto [id, mascara] : {std::pair<quint16, const char*>{164, "dd/mm/yyyy"}, {165, "dd/mm/yyyy hh:mm:ss"}}) {
            QByteArray d;
            put16(d, id);
            d.append(longString(QString::fromLatin1(mascara)));
            record(g, 0x041E, d); // FORMAT
        }
        for (int i = 0; i < 15; ++i)
            record(g, 0x00E0, xf(0, 0, true));
        record(g, 0x00E0, xf(0, 0, false));   // 15: general
        record(g, 0x00E0, xf(0, 164, false)); // 16: date
        record(g, 0x00E0, xf(0, 165, false)); // 17: date and time
        {
            QByteArray d;
            put16(d, 0x8000);
            d.append(char(0));
            d.append(char(char(0xFF)));
            record(g, 0x0293, d); // STYLE: Normal
        }
        // Skips the record's 4-byte header to reach the sheet offset at the start of its payload.
        // The real value is known only once the string table has been appended.
        const int posBoundsheet = static_cast<int>(g.size()) + 4;
        {
            QByteArray d;
            put32(d, 0); // patched below
            d.append(char(0));
            d.append(char(0));
            d.append(shortString(folha_));
            record(g, 0x0085, d);
        }
        g.append(sst_.records());
        record(g, 0x000A, {});

        // Counted from the start of the workbook stream, not of the finished file, so the
        // container's header does not enter into it.
        const quint32 inicioFolha = static_cast<quint32>(g.size());
        for (int i = 0; i < 4; ++i)
            g[posBoundsheet + i] = char((inicioFolha >> (8 * i)) & 0xFF);

        record(g, 0x0809, bof(0x0010));
        for (const auto& [col, chars] : larguras_) {
            QByteArray d;
            put16(d, static_cast<quint32>(col));
            put16(d, static_cast<quint32>(col));
            // Widths are in 1/256 of a character: 12.5 becomes 3200. The clamp at 255 gives at
            // most 65280, which fits the 16-bit field.
            put16(d, static_cast<quint32>(std::clamp(chars, 0.0, 255.0) * 256));
            put16(d, 15);
            put16(d, 0);
            put16(d, 0);
            record(g, 0x007D, d); // COLINFO
        }
        {
            QByteArray d;
            const bool vazia = ultimaLinha_ < 0;
            put32(d, 0);
            // The end is one past the last used row and column: last row index 9 is written as 10.
            // With no cells written both stay 0.
            put32(d, vazia ? 0 : static_cast<quint32>(ultimaLinha_ + 1));
            put16(d, 0);
            put16(d, vazia ? 0 : static_cast<quint32>(ultimaColuna_ + 1));
            put16(d, 0);
            record(g, 0x0200, d); // DIMENSIONS
        }
        g.append(celulas_);
        {
            QByteArray d;
            put16(d, 0x06B6);
            put16(d, 0);
            put16(d, 0);
            put32(d, 0x40);
            put16(d, 0);
            put16(d, 0);
            put32(d, 0);
            record(g, 0x023E, d); // WINDOW2
        }
        record(g, 0x000A, {});
        GravaArquivoInteiro(caminho_, compoundFile(std::move(g)));
    }

private:
    [[noreturn]] void falha(const QString& motivo) { FalhaAoGravar(caminho_, motivo); }

    QString caminho_;
    QString folha_;
    Sst sst_;
    QByteArray celulas_;
    std::map<int, double> larguras_;
    int ultimaLinha_ = -1;
    int ultimaColuna_ = -1;
};

} // namespace

// Touches no file: problems with the path surface only when fecha() writes.
std::unique_ptr<Planilha> CriaXls(const QString& caminho, const QString& folha)
{
    return std::make_unique<Xls>(caminho, folha);
}

} // namespace karvo
