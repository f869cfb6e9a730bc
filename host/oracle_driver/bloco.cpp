#include "host/oracle_driver/bloco.h"

#include "host/oracle_driver/arvore.h"
#include "host/oracle_driver/erro_oracle.h"
#include "host/oracle_driver/reescrita.h"

#include <QtCore/QSet>

namespace karvo::host::ora {
namespace {

Token Novo(Tipo tipo, const QString& texto)
{
    return Token{tipo, texto, true};
}

Token PalavraT(const QString& texto)
{
    return Novo(Tipo::Palavra, texto);
}

// Oracle's predefined exceptions by the server's condition names.
QString Excecao(const Token& t)
{
    static const QHash<QString, QString> nomes = {
        {QStringLiteral("DUP_VAL_ON_INDEX"), QStringLiteral("unique_violation")},
        {QStringLiteral("ZERO_DIVIDE"), QStringLiteral("division_by_zero")},
        {QStringLiteral("VALUE_ERROR"), QStringLiteral("data_exception")},
        {QStringLiteral("INVALID_NUMBER"), QStringLiteral("invalid_text_representation")},
        {QStringLiteral("NO_DATA_FOUND"), QStringLiteral("no_data_found")},
        {QStringLiteral("TOO_MANY_ROWS"), QStringLiteral("too_many_rows")},
        {QStringLiteral("CASE_NOT_FOUND"), QStringLiteral("case_not_found")},
        {QStringLiteral("OTHERS"), QStringLiteral("OTHERS")},
    };
    const auto achado = nomes.constFind(t.upper());
    if (achado == nomes.constEnd())
        throw ErroOracle(6550, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(t.upper()));
    return *achado;
}

// What Oracle runs and this server cannot: said by name, so that nobody mistakes it for a fault of the block.
[[noreturn]] void NaoImplementado(const QString& construcao)
{
    throw ErroOracle(3001, QStringLiteral("unimplemented feature: %1 on this server").arg(construcao));
}

class Tradutor {
public:
    Tradutor(const Tokens& tokens, Catalogo& catalogo, Traducao& t)
        : in_(tokens)
        , catalogo_(catalogo)
        , t_(t)
    {
    }

    QString traduz()
    {
        atributos();
        while (i_ < in_.size())
            instrucao();
        // Variables that Oracle declares by itself: records of query loops, the row count.
        Tokens declaracoes;
        for (const QString& nome : std::as_const(registros_)) {
            declaracoes.push_back(PalavraT(nome));
            declaracoes.push_back(PalavraT(QStringLiteral("record")));
            declaracoes.push_back(Novo(Tipo::Simbolo, QStringLiteral(";")));
        }
        if (contaLinhas_) {
            declaracoes.push_back(PalavraT(QStringLiteral("karvo_linhas")));
            declaracoes.push_back(PalavraT(QStringLiteral("integer")));
            declaracoes.push_back(Novo(Tipo::Simbolo, QStringLiteral(";")));
        }
        if (!declaracoes.empty()) {
            if (!out_.empty() && out_.front().palavra("DECLARE"))
                out_.insert(out_.begin() + 1, declaracoes.begin(), declaracoes.end());
            else {
                declaracoes.insert(declaracoes.begin(), PalavraT(QStringLiteral("DECLARE")));
                out_.insert(out_.begin(), declaracoes.begin(), declaracoes.end());
            }
        }
        return Escreve(out_);
    }

private:
    // SQL%FOUND, SQL%NOTFOUND, SQL%ROWCOUNT and a cursor's %FOUND / %NOTFOUND, in place.
    void atributos()
    {
        Tokens novos;
        for (std::size_t k = 0; k < in_.size(); ++k) {
            if (k + 2 < in_.size() && in_[k].tipo == Tipo::Palavra && in_[k + 1].simbolo("%")
                && (in_[k + 2].palavra("FOUND") || in_[k + 2].palavra("NOTFOUND") || in_[k + 2].palavra("ROWCOUNT"))) {
                const bool espaco = in_[k].espacoAntes;
                if (in_[k + 2].palavra("ROWCOUNT")) {
                    if (!in_[k].palavra("SQL"))
                        throw ErroOracle(6550, QStringLiteral("PLS-00201: %ROWCOUNT of a cursor is not available"));
                    contaLinhas_ = true;
                    novos.push_back(Token{Tipo::Palavra, QStringLiteral("karvo_linhas"), espaco});
                } else if (in_[k + 2].palavra("NOTFOUND")) {
                    novos.push_back(Token{Tipo::Simbolo, QStringLiteral("("), espaco});
                    novos.push_back(PalavraT(QStringLiteral("NOT")));
                    novos.push_back(PalavraT(QStringLiteral("FOUND")));
                    novos.push_back(Token{Tipo::Simbolo, QStringLiteral(")"), false});
                } else {
                    novos.push_back(Token{Tipo::Palavra, QStringLiteral("FOUND"), espaco});
                }
                k += 2;
                continue;
            }
            novos.push_back(in_[k]);
        }
        in_ = std::move(novos);
    }

    const Token& atual() const
    {
        if (i_ >= in_.size())
            throw ErroOracle(6550, QStringLiteral("PLS-00103: Encountered the symbol \"end-of-file\""));
        return in_[i_];
    }

    void copia(std::size_t n = 1)
    {
        for (std::size_t k = 0; k < n; ++k)
            out_.push_back(in_[i_++]);
    }

    // Index of the first token at level 0 from i_ that `fim` accepts; CASE ... END counts as a level.
    template <typename F> std::size_t ate(F fim) const
    {
        int nivel = 0;
        int casos = 0;
        for (std::size_t k = i_; k < in_.size(); ++k) {
            const Token& t = in_[k];
            if (t.simbolo("("))
                ++nivel;
            else if (t.simbolo(")"))
                --nivel;
            else if (nivel == 0 && t.palavra("CASE"))
                ++casos;
            else if (nivel == 0 && casos > 0 && t.palavra("END"))
                --casos;
            else if (nivel == 0 && casos == 0 && fim(t))
                return k;
        }
        throw ErroOracle(6550, QStringLiteral("PLS-00103: Encountered the symbol \"end-of-file\""));
    }

    std::size_t atePontoEVirgula() const
    {
        return ate([](const Token& t) { return t.simbolo(";"); });
    }

    // Rewrites tokens [i_, fim) as SQL or an expression and appends them.
    void expressao(std::size_t fim, bool consulta = false)
    {
        Tokens parte(in_.begin() + i_, in_.begin() + fim);
        i_ = fim;
        Nivel nivel = Aninha(parte);
        RecusaEstrutura(nivel);
        Contexto ctx{catalogo_};
        ctx.bloco = true;
        Reescreve(nivel, ctx);
        if (consulta) {
            // SELECT ... INTO fails in Oracle without exactly one row.
            for (std::size_t k = 0; k < nivel.size(); ++k)
                if (nivel[k].palavra("INTO")) {
                    nivel.insert(nivel.begin() + k + 1, Palavra(QStringLiteral("STRICT")));
                    break;
                }
        }
        Achata(nivel, out_);
    }

    void ponto()
    {
        if (!atual().simbolo(";"))
            throw ErroOracle(6550, QStringLiteral("PLS-00103: Encountered the symbol \"%1\"").arg(atual().texto));
        copia();
    }

    void instrucao()
    {
        const Token& t = atual();
        if (t.simbolo("<") && i_ + 4 < in_.size() && in_[i_ + 1].simbolo("<") && in_[i_ + 3].simbolo(">")
            && in_[i_ + 4].simbolo(">")) {
            out_.push_back(Token{Tipo::Simbolo, QStringLiteral("<<%1>>").arg(in_[i_ + 2].texto), true});
            i_ += 5;
        } else if (t.palavra("DECLARE")) {
            declarando_ = true;
            copia();
        } else if (t.palavra("BEGIN")) {
            declarando_ = false;
            abertos_.push_back('B');
            copia();
        } else if (declarando_) {
            declaracao();
        } else if (t.palavra("EXCEPTION")) {
            if (!abertos_.empty() && abertos_.back() == 'B')
                abertos_.back() = 'E';
            copia();
        } else if (t.palavra("ELSE")) {
            copia();
        } else if (t.palavra("LOOP")) {
            abertos_.push_back('L');
            copia();
        } else if (t.palavra("END")) {
            if (!abertos_.empty())
                abertos_.pop_back();
            if (abertos_.empty() && aposCommit_)
                fechaAposCommit();
            const std::size_t fim = atePontoEVirgula();
            copia(fim - i_ + 1);
        } else if (t.palavra("CASE")) {
            // PL/SQL's CASE statement is the server's, CASE_NOT_FOUND included.
            abertos_.push_back('C');
            copia();
            if (!atual().palavra("WHEN"))
                expressao(ate([](const Token& x) { return x.palavra("WHEN"); }));
        } else if (t.palavra("WHEN") && !abertos_.empty() && abertos_.back() == 'C') {
            copia();
            expressao(ate([](const Token& x) { return x.palavra("THEN"); }));
            copia();
        } else if (t.palavra("WHEN")) {
            manipulador();
        } else if (t.palavra("EXECUTE") && i_ + 1 < in_.size() && in_[i_ + 1].palavra("IMMEDIATE")) {
            executeImmediate();
        } else if (t.palavra("IF") || t.palavra("ELSIF")) {
            if (t.palavra("IF"))
                abertos_.push_back('I');
            copia();
            expressao(ate([](const Token& x) { return x.palavra("THEN"); }));
            copia();
        } else if (t.palavra("WHILE")) {
            copia();
            expressao(ate([](const Token& x) { return x.palavra("LOOP"); }));
            abertos_.push_back('L');
            copia();
        } else if (t.palavra("FOR")) {
            laco();
        } else if (t.palavra("EXIT") || t.palavra("CONTINUE") || t.palavra("RETURN") || t.palavra("RAISE")
            || t.palavra("NULL") || t.palavra("OPEN") || t.palavra("CLOSE") || t.palavra("FETCH")) {
            copia();
            expressao(atePontoEVirgula());
            ponto();
        } else if (t.palavra("COMMIT") || t.palavra("ROLLBACK")) {
            // The server cannot end a transaction inside a block that handles exceptions, so the block
            // signals it and the driver commits or rolls back when the block returns.
            const QString marca = t.palavra("COMMIT") ? QStringLiteral("C") : QStringLiteral("R");
            t_.blocoTerminaTransacao = true;
            if (aposCommit_)
                NaoImplementado(QStringLiteral("COMMIT or ROLLBACK after a COMMIT of the outermost block"));
            bool divide = false;
            if (marca == QLatin1String("C") && !nadaDepois()) {
                // Only the outermost block's statements after its own COMMIT can run apart.
                if (abertos_.size() != 1 || abertos_.back() != 'B' || blocoExternoTemManipuladores())
                    NaoImplementado(QStringLiteral("a COMMIT followed by more statements inside IF, LOOP, CASE or a "
                                                   "block with exception handlers"));
                divide = true;
            }
            ++i_;
            out_.push_back(PalavraT(QStringLiteral("PERFORM")));
            out_.push_back(PalavraT(QStringLiteral("set_config")));
            out_.push_back(Token{Tipo::Simbolo, QStringLiteral("("), false});
            out_.push_back(Novo(Tipo::Texto, QStringLiteral("karvo_ora.fim_transacao")));
            out_.push_back(Novo(Tipo::Simbolo, QStringLiteral(",")));
            out_.push_back(Novo(Tipo::Texto, marca));
            out_.push_back(Novo(Tipo::Simbolo, QStringLiteral(",")));
            out_.push_back(PalavraT(QStringLiteral("true")));
            out_.push_back(Novo(Tipo::Simbolo, QStringLiteral(")")));
            ponto();
            if (divide) {
                // What follows the COMMIT may fail without undoing what the COMMIT made permanent: it runs
                // in a block of its own, whose error the driver reports once it has committed.
                aposCommit_ = true;
                out_.push_back(PalavraT(QStringLiteral("BEGIN")));
            }
        } else if (t.palavra("SELECT") || t.palavra("WITH")) {
            expressao(atePontoEVirgula(), true);
            linhas();
            ponto();
        } else if (t.palavra("INSERT") || t.palavra("UPDATE") || t.palavra("DELETE") || t.palavra("MERGE")
            || t.palavra("LOCK")) {
            expressao(atePontoEVirgula());
            linhas();
            ponto();
        } else if (t.palavra("RAISE_APPLICATION_ERROR")) {
            ++i_;
            out_.push_back(PalavraT(QStringLiteral("PERFORM")));
            out_.push_back(PalavraT(QStringLiteral("karvo_ora.raise_application_error")));
            expressao(atePontoEVirgula());
            ponto();
        } else if (t.tipo == Tipo::Palavra || t.tipo == Tipo::Citado) {
            atribuicaoOuChamada();
        } else {
            throw ErroOracle(6550, QStringLiteral("PLS-00103: Encountered the symbol \"%1\"").arg(t.texto));
        }
    }

    // The row count that SQL%ROWCOUNT reads is taken right after each statement.
    void linhas()
    {
        if (!contaLinhas_)
            return;
        out_.push_back(Novo(Tipo::Simbolo, QStringLiteral(";")));
        out_.push_back(PalavraT(QStringLiteral("GET")));
        out_.push_back(PalavraT(QStringLiteral("DIAGNOSTICS")));
        out_.push_back(PalavraT(QStringLiteral("karvo_linhas")));
        out_.push_back(Novo(Tipo::Simbolo, QStringLiteral("=")));
        out_.push_back(PalavraT(QStringLiteral("ROW_COUNT")));
    }

    void declaracao()
    {
        const Token& t = atual();
        if (t.palavra("CURSOR")) {
            // CURSOR c [(p tipo)] IS query;  ->  c CURSOR [(p tipo)] FOR query;
            ++i_;
            const Token nome = atual();
            cursores_.insert(nome.texto.toLower());
            ++i_;
            out_.push_back(nome);
            out_.push_back(PalavraT(QStringLiteral("CURSOR")));
            if (atual().simbolo("("))
                expressao(ate([](const Token& x) { return x.palavra("IS"); }));
            if (!atual().palavra("IS"))
                throw ErroOracle(6550, QStringLiteral("PLS-00103: Encountered the symbol \"%1\"").arg(atual().texto));
            ++i_;
            out_.push_back(PalavraT(QStringLiteral("FOR")));
            expressao(atePontoEVirgula());
            ponto();
            return;
        }
        if (t.palavra("PRAGMA")) {
            const QString qual = i_ + 1 < in_.size() ? in_[i_ + 1].upper() : QString();
            NaoImplementado(QStringLiteral("PRAGMA %1").arg(qual));
        }
        if (t.palavra("TYPE") || t.palavra("SUBTYPE"))
            NaoImplementado(QStringLiteral("%1 declarations").arg(t.upper()));
        if (t.palavra("PROCEDURE") || t.palavra("FUNCTION"))
            NaoImplementado(QStringLiteral("%1 declared in a block").arg(t.upper()));
        // A cursor's row type: the server knows the row types of tables only.
        for (std::size_t k = i_ + 1; k + 2 < in_.size() && !in_[k].simbolo(";"); ++k)
            if (in_[k + 1].simbolo("%") && in_[k + 2].palavra("ROWTYPE") && cursores_.contains(in_[k].texto.toLower()))
                NaoImplementado(QStringLiteral("a cursor's %ROWTYPE"));
        copia(); // the variable's name
        expressao(atePontoEVirgula());
        ponto();
    }

    // From k, the END that closes the structure k stands in (its IF, LOOP, CASE or block).
    std::size_t fimDaEstrutura(std::size_t k) const
    {
        int profundidade = 0;
        for (; k < in_.size(); ++k) {
            const Token& t = in_[k];
            const bool aposEnd = k > 0 && in_[k - 1].palavra("END");
            if (!aposEnd && (t.palavra("IF") || t.palavra("LOOP") || t.palavra("CASE") || t.palavra("BEGIN")))
                ++profundidade;
            else if (t.palavra("END") && profundidade-- == 0)
                return k;
        }
        throw ErroOracle(6550, QStringLiteral("PLS-00103: Encountered the symbol \"end-of-file\""));
    }

    // Whether nothing runs after the statement just read (a COMMIT): what follows it only closes the
    // structures around it or belongs to branches and handlers that are not taken. A loop goes round again.
    bool nadaDepois() const
    {
        std::vector<char> abertos = abertos_;
        std::size_t k = atePontoEVirgula() + 1;
        while (k < in_.size() && !abertos.empty()) {
            const Token& t = in_[k];
            const char topo = abertos.back();
            if (t.palavra("END")) {
                if (topo == 'L')
                    return false;
                abertos.pop_back();
                while (k < in_.size() && !in_[k].simbolo(";"))
                    ++k;
                ++k;
            } else if (((t.palavra("ELSE") || t.palavra("ELSIF")) && (topo == 'I' || topo == 'C'))
                || (t.palavra("WHEN") && (topo == 'C' || topo == 'E')) || (t.palavra("EXCEPTION") && topo == 'B')) {
                k = fimDaEstrutura(k + 1);
            } else {
                return false;
            }
        }
        return true;
    }

    // The outermost block's own EXCEPTION section, looked for after the current statement.
    bool blocoExternoTemManipuladores() const
    {
        int profundidade = 0;
        int casos = 0;
        for (std::size_t k = i_; k < in_.size(); ++k) {
            const Token& t = in_[k];
            if (t.palavra("CASE")) {
                ++casos;
            } else if (t.palavra("END") && k + 1 < in_.size() && in_[k + 1].palavra("CASE")) {
                --casos;
                ++k;
            } else if (t.palavra("END") && k + 1 < in_.size()
                && (in_[k + 1].palavra("IF") || in_[k + 1].palavra("LOOP"))) {
                ++k;
            } else if (t.palavra("END") && casos > 0) {
                --casos;
            } else if (t.palavra("BEGIN")) {
                ++profundidade;
            } else if (t.palavra("END") && --profundidade < 0) {
                return false;
            } else if (t.palavra("EXCEPTION") && profundidade == 0) {
                return true;
            }
        }
        return false;
    }

    void fechaAposCommit()
    {
        aposCommit_ = false;
        for (const char* palavra : {"EXCEPTION", "WHEN", "OTHERS", "THEN", "PERFORM", "set_config"})
            out_.push_back(PalavraT(QString::fromLatin1(palavra)));
        out_.push_back(Token{Tipo::Simbolo, QStringLiteral("("), false});
        out_.push_back(Novo(Tipo::Texto, QStringLiteral("karvo_ora.erro_apos_commit")));
        out_.push_back(Novo(Tipo::Simbolo, QStringLiteral(",")));
        out_.push_back(PalavraT(QStringLiteral("karvo_ora.sqlerrm")));
        out_.push_back(Token{Tipo::Simbolo, QStringLiteral("("), false});
        out_.push_back(PalavraT(QStringLiteral("SQLSTATE")));
        out_.push_back(Novo(Tipo::Simbolo, QStringLiteral(",")));
        out_.push_back(PalavraT(QStringLiteral("SQLERRM")));
        out_.push_back(Novo(Tipo::Simbolo, QStringLiteral(")")));
        out_.push_back(Novo(Tipo::Simbolo, QStringLiteral(",")));
        out_.push_back(PalavraT(QStringLiteral("true")));
        out_.push_back(Novo(Tipo::Simbolo, QStringLiteral(")")));
        out_.push_back(Novo(Tipo::Simbolo, QStringLiteral(";")));
        out_.push_back(PalavraT(QStringLiteral("END")));
        out_.push_back(Novo(Tipo::Simbolo, QStringLiteral(";")));
    }

    // EXECUTE IMMEDIATE 'statement' [INTO v, ...] [USING a, ...]: a statement written in the block is
    // translated here, its placeholders taking the USING values in order, as Oracle binds them. A statement
    // built at run time cannot be translated, nor can a block or OUT values.
    void executeImmediate()
    {
        i_ += 2;
        const Token texto = atual();
        if (texto.tipo != Tipo::Texto || i_ + 1 >= in_.size()
            || !(in_[i_ + 1].simbolo(";") || in_[i_ + 1].palavra("INTO") || in_[i_ + 1].palavra("USING")))
            NaoImplementado(QStringLiteral("EXECUTE IMMEDIATE of a statement built at run time"));
        Traducao dinamica = Traduz(texto.texto, catalogo_);
        if (dinamica.especie != Especie::Consulta && dinamica.especie != Especie::Comando)
            NaoImplementado(QStringLiteral("EXECUTE IMMEDIATE of a block, COMMIT or SET ROLE"));
        ++i_;
        out_.push_back(PalavraT(QStringLiteral("EXECUTE")));
        out_.push_back(Novo(Tipo::Texto, dinamica.sql));
        const std::size_t fim = atePontoEVirgula();
        if (atual().palavra("INTO")) {
            copia();
            out_.push_back(PalavraT(QStringLiteral("STRICT")));
            expressao(ate([](const Token& x) { return x.palavra("USING") || x.simbolo(";"); }));
        }
        int valores = 0;
        if (atual().palavra("USING")) {
            copia();
            for (std::size_t k = i_; k < fim; ++k)
                if ((in_[k].palavra("OUT") || in_[k].palavra("IN")) && (k == i_ || in_[k - 1].simbolo(",")))
                    NaoImplementado(QStringLiteral("EXECUTE IMMEDIATE ... USING IN/OUT"));
            Tokens resto(in_.begin() + i_, in_.begin() + fim);
            valores = resto.empty() ? 0 : int(Argumentos(Aninha(resto)).size());
            expressao(fim);
        }
        if (valores < dinamica.binds.size())
            throw ErroOracle(1008, QStringLiteral("not all variables bound"));
        if (valores > dinamica.binds.size())
            throw ErroOracle(1006, QStringLiteral("bind variable does not exist"));
        linhas();
        ponto();
    }

    void manipulador()
    {
        copia(); // WHEN
        while (!atual().palavra("THEN")) {
            const Token& nome = atual();
            if (nome.palavra("OR"))
                out_.push_back(nome);
            else
                out_.push_back(Token{Tipo::Palavra, Excecao(nome), true});
            ++i_;
        }
        copia(); // THEN
    }

    void laco()
    {
        copia(); // FOR
        const Token variavel = atual();
        copia();
        if (!atual().palavra("IN"))
            throw ErroOracle(6550, QStringLiteral("PLS-00103: Encountered the symbol \"%1\"").arg(atual().texto));
        copia();
        const std::size_t fim = ate([](const Token& x) { return x.palavra("LOOP"); });
        const bool consulta = atual().palavra("SELECT") || atual().palavra("WITH")
            || (atual().simbolo("(") && i_ + 1 < in_.size()
                && (in_[i_ + 1].palavra("SELECT") || in_[i_ + 1].palavra("WITH")));
        if (consulta) {
            registros_.insert(variavel.texto.toLower());
            // The server takes the query without the parentheses around it.
            if (atual().simbolo("(") && in_[fim - 1].simbolo(")")) {
                ++i_;
                expressao(fim - 1);
                ++i_;
            } else {
                expressao(fim);
            }
        } else {
            expressao(fim); // a cursor, or a range a..b
        }
        abertos_.push_back('L');
        copia(); // LOOP
    }

    void atribuicaoOuChamada()
    {
        const std::size_t fim = atePontoEVirgula();
        std::size_t atribuicao = fim;
        for (std::size_t k = i_; k < fim; ++k)
            if (in_[k].simbolo(":=")) {
                atribuicao = k;
                break;
            }
        if (atribuicao < fim) {
            copia(atribuicao - i_ + 1);
            expressao(fim);
            ponto();
            return;
        }
        // A routine called as a statement: a procedure is CALLed, a function's result is discarded.
        QStringList partes{in_[i_].texto.toLower()};
        std::size_t k = i_ + 1;
        while (k + 1 < fim && in_[k].simbolo(".")) {
            partes << in_[k + 1].texto.toLower();
            k += 2;
        }
        QString esquema, nome;
        if (partes.size() == 3) {
            esquema = partes[0];
            nome = partes[1] + QLatin1String("__") + partes[2];
        } else if (partes.size() == 2) {
            esquema = partes[0];
            nome = partes[1];
        }
        const char tipo = esquema.isEmpty() ? 0 : catalogo_.rotina(esquema, nome);
        if (tipo == 0)
            throw ErroOracle(6550,
                QStringLiteral("PLS-00201: identifier '%1' must be declared")
                    .arg(partes.join(QLatin1Char('.')).toUpper()));
        out_.push_back(PalavraT(tipo == 'p' ? QStringLiteral("CALL") : QStringLiteral("PERFORM")));
        out_.push_back(PalavraT(esquema + QLatin1Char('.') + nome));
        i_ = k;
        if (i_ < fim) {
            expressao(fim);
        } else {
            out_.push_back(Token{Tipo::Simbolo, QStringLiteral("("), false});
            out_.push_back(Token{Tipo::Simbolo, QStringLiteral(")"), false});
        }
        ponto();
    }

    Tokens in_;
    Tokens out_;
    std::size_t i_ = 0;
    // Open structures, each closed by its END: 'B' a block, 'E' a block in its exception handlers, 'C' a CASE
    // statement (its WHEN is a branch), 'I' an IF, 'L' a loop.
    std::vector<char> abertos_;
    bool aposCommit_ = false; // the outermost block's statements after its COMMIT run in a block of their own
    Catalogo& catalogo_;
    Traducao& t_;
    bool declarando_ = false;
    bool contaLinhas_ = false;
    QSet<QString> cursores_;
    QSet<QString> registros_;
};

} // namespace

Traducao TraduzBloco(const Tokens& entrada, Catalogo& catalogo)
{
    RecusaSintaxe(entrada, true);
    Traducao t;
    t.especie = Especie::Bloco;
    // Binds are the procedure's parameters, one per distinct name.
    Tokens tokens = entrada;
    for (Token& token : tokens) {
        if (token.tipo != Tipo::Bind)
            continue;
        const QString nome = token.texto.toUpper();
        t.binds << nome;
        int indice = nome == QLatin1String("?") ? -1 : int(t.parametrosBloco.indexOf(nome));
        if (indice < 0) {
            t.parametrosBloco << nome;
            indice = int(t.parametrosBloco.size()) - 1;
        }
        t.parametroDaOcorrencia.push_back(indice);
        token.tipo = Tipo::Palavra;
        token.texto = QStringLiteral("karvo_p%1").arg(indice + 1);
    }
    Tradutor tradutor(tokens, catalogo, t);
    t.sql = tradutor.traduz();
    return t;
}

} // namespace karvo::host::ora
