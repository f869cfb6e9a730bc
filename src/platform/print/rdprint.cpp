/*
 * Records a print job as pages of text placements; nothing is rendered here. A job opens with one
 * empty page, the placing methods all go through coloca, which checks the position and appends to
 * the last page, and a new page or the closing stamps the current geometry on the page being
 * finished. Pages stay readable after closing, until the next opening clears them.
 */
#include "platform/print/rdprint.h"

#include "platform/forms/dialogs.h"

namespace karvo {

double CaracteresPorPolegada(TSize tamanho)
{
    switch (tamanho) {
    case S05cpp:
        return 5.0;
    case S10cpp:
        return 10.0;
    case S12cpp:
        return 12.0;
    case S15cpp:
        return 15.0;
    case S17cpp:
        return 120.0 / 7.0; // condensed 10 cpi: 17.14
    case S20cpp:
        return 20.0;
    }
    return 10.0;
}

double CaracteresPorPolegada(TFonte fonte, TSize padrao)
{
    double cpi = CaracteresPorPolegada(padrao);
    // When a set holds several pitches the densest wins, and any of them overrides the default.
    // Expanded then doubles the letter width: comp17 with expandido gives 17.14 / 2 = 8.57.
    if (fonte.tem(comp20))
        cpi = 20.0;
    else if (fonte.tem(comp17))
        cpi = 120.0 / 7.0;
    else if (fonte.tem(comp15))
        cpi = 15.0;
    else if (fonte.tem(comp12))
        cpi = 12.0;
    return fonte.tem(expandido) ? cpi / 2.0 : cpi;
}

void TRDprint::Abrir()
{
    paginas_.clear();
    paginas_.emplace_back();
    aberto_ = true;
    // Stamps the page at once, so that reading it while the job is open shows the current settings
    // rather than the struct's defaults.
    fechaPagina();
}

void TRDprint::Fechar()
{
    // Closing twice must not stamp the last page again, as the settings may have changed since.
    if (!aberto_)
        return;
    fechaPagina();
    aberto_ = false;
}

void TRDprint::fechaPagina()
{
    // A page keeps the geometry it was finished under: layouts may set it up after the job opened.
    TPagina& p = paginas_.back();
    p.linhas = TamanhoQteLinhas;
    p.colunas = TamanhoQteColunas;
    p.lpp = TamanhoQteLPP;
    p.tamanho = FonteTamanhoPadrao;
}

int TRDprint::Novapagina()
{
    if (!aberto_)
        return 0;
    fechaPagina();
    paginas_.emplace_back();
    // The old page was stamped before the new one was added, because fechaPagina works on the last
    // page.
    fechaPagina();
    return PaginaAtual();
}

bool TRDprint::coloca(int linha, int coluna, const QString& texto, TFonte fonte, bool regua)
{
    if (!aberto_) {
        const QString msg = QStringLiteral("Erro #06 - (IMP/IMPF) Relatório não foi aberto...");
        if (OnErro)
            OnErro(6, msg);
        else
            ShowMessage(msg);
        return false;
    }
    // The line is limited to 999, not to the page's line count, and only the starting column is
    // checked against the width.
    if (linha < 1 || linha > 999 || coluna < 1 || coluna > TamanhoQteColunas) {
        if (OnErro)
            OnErro(9, QStringLiteral("Erro #09 - (POSIÇÃO INVÁLIDA) Linha %1, Coluna %2").arg(linha).arg(coluna));
        return false;
    }
    paginas_.back().colocacoes.push_back({linha, coluna, fonte, texto, regua});
    return true;
}

bool TRDprint::ImpF(int Linha, int Coluna, const QString& texto, TFonte Fonte)
{
    return coloca(Linha, Coluna, texto, Fonte, false);
}

bool TRDprint::Imp(int Linha, int Coluna, const QString& texto)
{
    return coloca(Linha, Coluna, texto, normal, false);
}

bool TRDprint::ImpD(int Linha, int Coluna, const QString& texto, TFonte Fonte)
{
    // Example: "123" at column 10 starts at 8 and covers 8 to 10. A text longer than its column
    // would start below 1, and coloca rejects it.
    return coloca(Linha, Coluna - int(texto.size()) + 1, texto, Fonte, false);
}

bool TRDprint::LinhaH(int Linha, int de, int ate)
{
    // A reversed range returns false without raising the error event. Otherwise both ends count: 3
    // to 7 gives five dashes.
    if (ate < de)
        return false;
    return coloca(Linha, de, QString(ate - de + 1, QLatin1Char('-')), normal, true);
}

} // namespace karvo
