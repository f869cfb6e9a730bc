#include "shell/marcadores_sql.h"

namespace karvo {

int AchaMarcador(const QStringList& linhas, const QString& marcador)
{
    for (qsizetype i = linhas.size(); i-- > 1;)
        if (linhas[i].contains(marcador))
            return static_cast<int>(i);
    return -1;
}

QString NomeEntreAspas(const QString& campo)
{
    QString n = campo;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

QStringList OrdenaSQL(QStringList linhas, const QString& campo, QuemOrdena quem, const QString& direcao)
{
    const int ordem = AchaMarcador(linhas, kMarcadorOrderBy);
    if (ordem >= 0)
        linhas.erase(linhas.begin() + ordem, linhas.end());
    if (quem == QuemOrdena::Lista) {
        bool temWhere = false;
        for (const QString& l : linhas)
            temWhere = temWhere || l.contains(kMarcadorWhere);
        if (!temWhere)
            linhas << kMarcadorWhere;
    } else if (quem == QuemOrdena::Detalhe && ordem < 0) {
        linhas << kMarcadorWhere;
    }
    linhas << kMarcadorOrderBy;
    linhas << QStringLiteral("ORDER BY ") + NomeEntreAspas(campo) + (direcao.isEmpty() ? QString() : u' ' + direcao);
    return linhas;
}

PartesDoFiltro DivideParaFiltro(QStringList linhas)
{
    PartesDoFiltro p;
    const int ordem = AchaMarcador(linhas, kMarcadorOrderBy);
    if (ordem >= 0) {
        p.cauda = linhas.mid(ordem);
        linhas.erase(linhas.begin() + ordem, linhas.end());
    }
    const int onde = AchaMarcador(linhas, kMarcadorWhere);
    if (onde >= 0)
        linhas.erase(linhas.begin() + onde, linhas.end());
    p.corpo = std::move(linhas);
    return p;
}

QStringList MontaFiltro(const PartesDoFiltro& partes, const QStringList& criterios)
{
    QStringList r = partes.corpo;
    if (!criterios.isEmpty()) {
        r << kMarcadorWhere << QStringLiteral("WHERE ");
        r << criterios;
    }
    r << partes.cauda;
    return r;
}

QStringList PesquisaSQL(QStringList linhas, const QString& condicao)
{
    const int onde = AchaMarcador(linhas, kMarcadorWhere);
    const int ordem = AchaMarcador(linhas, kMarcadorOrderBy);
    const qsizetype fim = ordem >= 0 ? ordem : linhas.size();
    // Without a WHERE marker the condition goes right before the sort tail.
    const qsizetype inicio = onde >= 0 && onde < fim ? onde : fim;
    linhas.erase(linhas.begin() + inicio, linhas.begin() + fim);
    linhas.insert(inicio, QStringLiteral("WHERE ") + condicao);
    linhas.insert(inicio, kMarcadorWhere);
    return linhas;
}

} // namespace karvo
