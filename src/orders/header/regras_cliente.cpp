// The header's customer, agent and payment species as the registers answer for them.
#include "orders/comum/consulta.h"
#include "orders/header/regras_cabecalho.h"
#include "platform/values/format.h"
#include "shell/banco.h"

namespace karvo::pedidos::regras {
namespace {

// The SQL constants are UTF-16 literals ending in a zero, which is how fromUtf16 finds their
// length without being given one.
QString Texto(const char16_t* sql)
{
    return QString::fromUtf16(sql);
}

// This statement and the two after it return the same five species columns, because EspecieDaLinha
// reads them all by name. A column added to Especie has to be added to all three.
constexpr char16_t kSqlEspecie[] = uR"(SELECT /*PRG#270*/ ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS,
       VALOR_MINIMO_PARCELA
  FROM KARVO_FIN.ESPECIE_COBRANCA
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA)";

// The database package decides whether species and condition go together. Anything but 1 drops the
// row, so a species that is not permitted and one that does not exist both come back as no row.
constexpr char16_t kSqlEspeciePermitida[] = uR"(SELECT /*PRG#270*/ ID_ESPECIE_COBRANCA, DESCRICAO, TIPO,
       VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA
  FROM KARVO_FIN.ESPECIE_COBRANCA E
 WHERE E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND KARVO_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA,
                                                                 :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1)";

// The inner join keeps only species registered for the customer. A null PADRAO counts as 0, so
// species 7 marked default comes before species 2 and 5 without the mark, which follow by id.
constexpr char16_t kSqlEspeciesPermitidasDoCliente[] = uR"(SELECT /*PRG#270*/ E.ID_ESPECIE_COBRANCA, E.DESCRICAO,
       NVL(C.PADRAO, 0) PADRAO, E.TIPO, E.VALIDA_MINIMO_PARCELAS, E.VALOR_MINIMO_PARCELA
  FROM KARVO_FIN.ESPECIE_COBRANCA E
  JOIN KARVO_FIN.ESPECIE_COBRANCA_CLIENTE C ON C.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
 WHERE C.CODIGO_CLIENTE = :CLIENTE
   AND KARVO_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA,
                                                                 :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
 ORDER BY NVL(C.PADRAO, 0) DESC, E.ID_ESPECIE_COBRANCA)";

constexpr char16_t kSqlEspeciesDoCliente[] = u"SELECT ID_ESPECIE_COBRANCA FROM KARVO_FIN.ESPECIE_COBRANCA_CLIENTE "
                                             u"WHERE CODIGO_CLIENTE = :CLIENTE ORDER BY ID_ESPECIE_COBRANCA";
constexpr char16_t kSqlEspeciesDoAgente[] = u"SELECT ID_ESPECIE_COBRANCA FROM KARVO_FIN.ESPECIE_COBRANCA_REPRES "
                                            u"WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE "
                                            u"ORDER BY ID_ESPECIE_COBRANCA";

// Live links only: a dropped one keeps its row with who dropped it and when.
constexpr char16_t kSqlVinculoVivo[] = uR"(SELECT /*PRG#270*/ 1
  FROM KARVO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND CR.DATA_EXCLUSAO IS NULL
   AND CR.USUARIO_EXCLUSAO IS NULL
   %1)";

// An agent without regions gives no row here; PreencheRegioesDoAgente turns that into a single 0.
constexpr char16_t kSqlRegioesDoAgente[] = u"SELECT SEQUENCIAL_REGIAO_VENDA FROM KARVO_FIN.REGIAO_REPRESENTANTE "
                                           u"WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE "
                                           u"ORDER BY SEQUENCIAL_REGIAO_VENDA";

// The inner join drops a customer whose region is null, which is how RegiaoDoCliente comes to
// answer none.
constexpr char16_t kSqlRegiaoDoCliente[] = uR"(SELECT R.SEQUENCIAL_REGIAO_VENDA, R.NOME
  FROM KARVO_FIN.CLIENTE C
  JOIN KARVO_FIN.REGIAO_VENDA R ON R.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

// The postal code of the customer's entity (by the customer code, as the registration keeps it) or of the
// customer row, with the city of that code.
constexpr char16_t kSqlCepEntidade[] = uR"(SELECT /*PRG#270*/ E.CEP, CID.ID_CIDADE, CID.NOME, CID.CODIGO_IBGE
  FROM KARVO_FIN.CLIENTE C
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
  LEFT JOIN KARVO_FIN.CEP CEP ON CEP.CEP = E.CEP
  LEFT JOIN KARVO_FIN.CIDADE CID ON CID.ID_CIDADE = CEP.ID_CIDADE
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

constexpr char16_t kSqlCepCliente[] = uR"(SELECT /*PRG#270*/ CEP.CEP, CID.ID_CIDADE, CID.NOME, CID.CODIGO_IBGE
  FROM KARVO_FIN.CLIENTE C
  LEFT JOIN KARVO_FIN.CEP CEP ON CEP.CEP = C.CEP
  LEFT JOIN KARVO_FIN.CIDADE CID ON CID.ID_CIDADE = CEP.ID_CIDADE
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

// The left join keeps an entity that is not an agent: the row exists, with CODIGO_REPRESENTANTE
// null. Finding a row is therefore no proof that the entity is an agent.
constexpr char16_t kSqlAgente[] = uR"(SELECT /*PRG#270*/ E.ID_ENTIDADE, E.FANTASIA, R.CODIGO_REPRESENTANTE,
       R.VENDA_PADRAO
  FROM KARVO_VEN.ENTIDADE E
  LEFT JOIN KARVO_FIN.REPRESENTANTE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE)";

// Regions of the agent that have a user (of the current user when asked).
constexpr char16_t kSqlAgenteNaRegiao[] = uR"(SELECT /*PRG#270*/ 1
  FROM KARVO_FIN.REGIAO_REPRESENTANTE RR
  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = RR.CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND (:REGIAO = 0 OR RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO)
   AND EXISTS (SELECT 1 FROM KARVO_FIN.REGIAO_USUARIO RU
                WHERE RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA
                  AND (:DO_USUARIO = 0 OR RU.USUARIO = USER)))";

// USER is the account of the database session, so the answer depends on who is connected. The
// separate flag is needed because Oracle takes an empty code as null, and a comparison with null
// is never true.
constexpr char16_t kSqlAgenteNaEquipe[] = uR"(SELECT /*PRG#270*/ 1
  FROM KARVO_FIN.REPRESENTANTE R
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KARVO_VEN.EQUIPE_VENDA_MEMBRO M ON M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.EQUIPE_VENDA EQP ON EQP.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
  JOIN KARVO_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND U.USERNAME = USER
   AND (:QUALQUER_EQUIPE = 1 OR EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA))";

// DISTINCT matters because the join gives one row per member: with agent 0, a team of five members
// would come back five times and no longer look like the user's only team.
constexpr char16_t kSqlEquipesDoAgente[] = uR"(SELECT /*PRG#270*/ DISTINCT EQP.ID_EQUIPE_VENDA, EQP.CODIGO_EQUIPE_VENDA,
       EQP.DESCRICAO
  FROM KARVO_VEN.EQUIPE_VENDA EQP
  JOIN KARVO_VEN.EQUIPE_VENDA_MEMBRO M ON M.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA
  JOIN KARVO_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA
 WHERE (:CODIGO_REPRESENTANTE = 0 OR M.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)
   AND U.USERNAME = USER
 ORDER BY EQP.CODIGO_EQUIPE_VENDA)";

constexpr char16_t kSqlEquipeDoUsuario[] = uR"(SELECT /*PRG#270*/ EQP.ID_EQUIPE_VENDA, EQP.DESCRICAO
  FROM KARVO_VEN.EQUIPE_VENDA EQP
  JOIN KARVO_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA
 WHERE EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA
   AND U.USERNAME = USER)";

// Reads the current row only, so the query must be open and standing on a record.
Especie EspecieDaLinha(const TQuery& q)
{
    Especie e;
    e.id = q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value();
    e.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    e.tipo = q.FieldByName(QStringLiteral("TIPO")).AsString();
    // Only "1" turns the check on; null or any other value leaves the species without a minimum.
    e.validaMinimo = q.FieldByName(QStringLiteral("VALIDA_MINIMO_PARCELAS")).AsString() == QLatin1String("1");
    e.valorMinimo = q.FieldByName(QStringLiteral("VALOR_MINIMO_PARCELA")).AsFloat();
    return e;
}

// The caller binds the parameters first; the query is opened here. Shared by the lookup by id and
// the one restricted by condition, so both answer none in the same way.
std::optional<Especie> UmaEspecie(Consulta& q)
{
    q.Abre();
    if (q.IsEmpty())
        return std::nullopt;
    return EspecieDaLinha(q);
}

// Opens the query itself, so it takes one with its parameters bound but not yet run. No rows give
// an empty vector.
std::vector<double> Numeros(Consulta& q, const QString& coluna)
{
    std::vector<double> numeros;
    q.Abre();
    for (q.First(); !q.Eof(); q.Next())
        numeros.push_back(q.FieldByName(coluna).AsFloat());
    return numeros;
}

// achou tells a customer that was not found from one whose fields are all blank; FalhaCadastroCep
// warns only about the second.
struct Cep {
    QString cep;
    QVariant cidade;
    QString nomeCidade;
    QVariant ibge;
    bool achou = false;
};

// Works for both postal-code statements because they share the CODIGO_CLIENTE parameter and the
// same four column names.
Cep LeCep(const char16_t* sql, double codigoCliente)
{
    Consulta q(Texto(sql));
    q.Com(QStringLiteral("CODIGO_CLIENTE"), codigoCliente).Abre();
    if (q.IsEmpty())
        return {};
    return {q.FieldByName(QStringLiteral("CEP")).AsString(), q.FieldByName(QStringLiteral("ID_CIDADE")).Value(),
        q.FieldByName(QStringLiteral("NOME")).AsString(), q.FieldByName(QStringLiteral("CODIGO_IBGE")).Value(), true};
}

// Used for the entity and the customer alike, once the city is known to exist, so its id and name
// can be shown in the message.
QString FalhaDaCidade(const Cep& c)
{
    return QStringLiteral("Verifique o cadastro de cidade!\rCódigo do município no IBGE não informado!\rCidade: ")
        + c.cidade.toString() + QStringLiteral(" - ") + c.nomeCidade;
}

// Covers both forms of absence: a QVariant that never received a value and one that holds a null.
bool Nulo(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

} // namespace

// With the check on, 1234.5 is shown with a thousands separator and two decimals. With it off, the
// stored minimum is ignored even when it is not 0.
QString Especie::TextoMinimo() const
{
    return validaMinimo ? FormatFloat(QStringLiteral(",0.00"), valorMinimo) : QStringLiteral("Não há");
}

std::optional<Especie> LeEspecie(double idEspecie)
{
    Consulta q(Texto(kSqlEspecie));
    q.Com(QStringLiteral("ID_ESPECIE_COBRANCA"), idEspecie);
    return UmaEspecie(q);
}

// Both conditions are tested in one query, so none does not tell whether the species is unknown or
// merely refused; LeEspecie can answer that.
std::optional<Especie> EspeciePermitida(double idEspecie, double sequencialCondicao)
{
    Consulta q(Texto(kSqlEspeciePermitida));
    q.Com(QStringLiteral("ID_ESPECIE_COBRANCA"), idEspecie)
        .Com(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), sequencialCondicao);
    return UmaEspecie(q);
}

// The header receives the minimum only as display text. A rule that needs the amount has to take
// it from Especie, not from this field.
void DefineEspecie(TDataSet& cabecalho, const Especie& especie)
{
    cabecalho.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetValue(especie.id);
    cabecalho.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).SetAsString(especie.descricao);
    cabecalho.FieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA")).SetAsString(especie.tipo);
    cabecalho.FieldByName(QStringLiteral("DESCR_VALOR_MIN_PARCELA")).SetAsString(especie.TextoMinimo());
}

// The id is left alone so that what the user typed stays on screen while the fields derived from
// it no longer describe another species.
void LimpaDadosEspecie(TDataSet& cabecalho)
{
    cabecalho.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).Clear();
    cabecalho.FieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA")).Clear();
    cabecalho.FieldByName(QStringLiteral("DESCR_VALOR_MIN_PARCELA")).Clear();
}

// especies and padrao run in parallel: padrao[i] belongs to especies[i], and the SQL order puts
// the defaults at the front. Rows with PADRAO 1, 0, 0 give true, false, false and a totalPadrao of
// 1.
EspeciesPermitidas EspeciesPermitidasDoCliente(double codigoCliente, double sequencialCondicao)
{
    Consulta q(Texto(kSqlEspeciesPermitidasDoCliente));
    q.Com(QStringLiteral("CLIENTE"), codigoCliente)
        .Com(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), sequencialCondicao)
        .Abre();
    EspeciesPermitidas r;
    for (q.First(); !q.Eof(); q.Next()) {
        r.especies.push_back(EspecieDaLinha(q));
        const bool padrao = q.FieldByName(QStringLiteral("PADRAO")).AsInteger() != 0;
        r.padrao.push_back(padrao);
        r.totalPadrao += q.FieldByName(QStringLiteral("PADRAO")).AsInteger();
    }
    return r;
}

std::vector<double> EspeciesDoCliente(double codigoCliente)
{
    Consulta q(Texto(kSqlEspeciesDoCliente));
    q.Com(QStringLiteral("CLIENTE"), codigoCliente);
    return Numeros(q, QStringLiteral("ID_ESPECIE_COBRANCA"));
}

std::vector<double> EspeciesDoAgente(double codigoRepresentante)
{
    Consulta q(Texto(kSqlEspeciesDoAgente));
    q.Com(QStringLiteral("CODIGO_REPRESENTANTE"), codigoRepresentante);
    return Numeros(q, QStringLiteral("ID_ESPECIE_COBRANCA"));
}

// Looks in the customer's whole list, whatever the payment condition. Exact comparison of doubles
// works here because ids are whole numbers, which a double holds exactly up to 2^53.
bool EspecieDoCliente(double codigoCliente, double idEspecie)
{
    const auto especies = EspeciesDoCliente(codigoCliente);
    return std::find(especies.begin(), especies.end(), idEspecie) != especies.end();
}

bool EspecieDoAgente(double codigoRepresentante, double idEspecie)
{
    const auto especies = EspeciesDoAgente(codigoRepresentante);
    return std::find(especies.begin(), especies.end(), idEspecie) != especies.end();
}

// The empty argument removes the %1 at the end of the statement; left in, it would reach the
// database as part of the SQL.
bool ClienteComVinculoVivo(double codigoEntidadeCliente, double codigoRepresentante)
{
    return Consulta(Texto(kSqlVinculoVivo).arg(QString()))
        .Com(QStringLiteral("CODIGO_ENTIDADE"), codigoEntidadeCliente)
        .Com(QStringLiteral("CODIGO_REPRESENTANTE"), codigoRepresentante)
        .TemLinhas();
}

// A customer with a null region never matches, not even for region 0, because the plain equality
// is not true for null. The rule over the agent's regions does treat that null as 0.
bool ClienteDoAgenteNaRegiao(double codigoEntidadeCliente, double codigoRepresentante, double regiao)
{
    return Consulta(Texto(kSqlVinculoVivo).arg(QStringLiteral("AND C.SEQUENCIAL_REGIAO_VENDA = :REGIAO")))
        .Com(QStringLiteral("CODIGO_ENTIDADE"), codigoEntidadeCliente)
        .Com(QStringLiteral("CODIGO_REPRESENTANTE"), codigoRepresentante)
        .Com(QStringLiteral("REGIAO"), regiao)
        .TemLinhas();
}

// Must run before ClienteDoAgenteNasRegioesDele and for the same agent, since that rule reads key
// 2 and cannot tell whose regions are in it.
void PreencheRegioesDoAgente(double codigoRepresentante)
{
    // Clearing first keeps the regions of the agent asked about before from counting for this one.
    LimpaClausulaIn(2);
    Consulta q(Texto(kSqlRegioesDoAgente));
    q.Com(QStringLiteral("CODIGO_REPRESENTANTE"), codigoRepresentante);
    const std::vector<double> regioes = Numeros(q, QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    // The 0 pairs with the NVL in the customer's test: an agent without regions then matches
    // customers without a region, while an empty list would match nobody.
    if (regioes.empty())
        InsereClausulaIn(2, 0);
    for (double regiao : regioes)
        InsereClausulaIn(2, regiao);
}

// With regions 4 and 7 under key 2, a customer of region 7 passes, and one of region 9 or with no
// region fails. With the lone 0, only customers whose region is null or 0 pass. The link to the
// agent must be live in every case.
bool ClienteDoAgenteNasRegioesDele(double codigoEntidadeCliente, double codigoRepresentante)
{
    return Consulta(Texto(kSqlVinculoVivo)
                        .arg(QStringLiteral("AND NVL(C.SEQUENCIAL_REGIAO_VENDA, 0) IN "
                                            "(SELECT NUMERO FROM KARVO.CLAUSULA_IN WHERE CHAVE = 2)")))
        .Com(QStringLiteral("CODIGO_ENTIDADE"), codigoEntidadeCliente)
        .Com(QStringLiteral("CODIGO_REPRESENTANTE"), codigoRepresentante)
        .TemLinhas();
}

std::optional<Regiao> RegiaoDoCliente(double codigoCliente)
{
    Consulta q(Texto(kSqlRegiaoDoCliente));
    q.Com(QStringLiteral("CODIGO_CLIENTE"), codigoCliente).Abre();
    if (q.IsEmpty())
        return std::nullopt;
    return Regiao{q.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsFloat(),
        q.FieldByName(QStringLiteral("NOME")).AsString()};
}

// Each check relies on the one before it: a city can only be found through a code, and its IBGE
// code only through a city. Only the first gap is reported, so correcting it may bring up the next
// one. A customer that is not found gives no warning at all.
QString FalhaCadastroCep(double codigoCliente)
{
    const Cep entidade = LeCep(kSqlCepEntidade, codigoCliente);
    if (entidade.achou) {
        if (entidade.cep.trimmed().isEmpty())
            return QStringLiteral("Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!");
        // Reached when the code is missing from the postal-code table as well as when its row has
        // no city, since both left joins then return a null city.
        if (Nulo(entidade.cidade))
            return QStringLiteral("Verifique o cadastro de CEP!\rCidade não informada para o CEP da entidade do "
                                  "cliente!\rCEP: ")
                + entidade.cep;
        if (Nulo(entidade.ibge))
            return FalhaDaCidade(entidade);
    }
    const Cep cliente = LeCep(kSqlCepCliente, codigoCliente);
    if (cliente.achou) {
        // The customer's code joined with the postal-code table: a code missing from it reads as none.
        if (cliente.cep.trimmed().isEmpty())
            return QStringLiteral("Verifique o detalhe do cliente no cadastro de entidade!\rCEP do cliente não "
                                  "informado!");
        if (Nulo(cliente.cidade))
            return QStringLiteral("Verifique o cadastro de CEP!\rCidade não informada para o CEP do cliente!\rCEP: ")
                + cliente.cep;
        if (Nulo(cliente.ibge))
            return FalhaDaCidade(cliente);
    }
    return {};
}

// codigoRepresentante stays a QVariant so that the null of an entity that is not an agent
// survives; callers should test it before using it as a code.
std::optional<Agente> AgentePorEntidade(double codigoEntidade)
{
    Consulta q(Texto(kSqlAgente));
    q.Com(QStringLiteral("CODIGO_ENTIDADE"), codigoEntidade).Abre();
    if (q.IsEmpty())
        return std::nullopt;
    return Agente{q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat(),
        q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value(),
        q.FieldByName(QStringLiteral("FANTASIA")).AsString(), q.FieldByName(QStringLiteral("VENDA_PADRAO")).AsString()};
}

// A region of the agent that has no user registered does not count, even with regiao 0 and
// doUsuario false. With doUsuario true, that user must be the one of the database session.
bool AgenteNaRegiao(double codigoEntidadeAgente, double regiao, bool doUsuario)
{
    return Consulta(Texto(kSqlAgenteNaRegiao))
        .Com(QStringLiteral("CODIGO_ENTIDADE"), codigoEntidadeAgente)
        .Com(QStringLiteral("REGIAO"), regiao)
        .Com(QStringLiteral("DO_USUARIO"), doUsuario ? 1 : 0)
        .TemLinhas();
}

// Blank and "0" both mean any team, but still one of the current user's teams: an agent outside
// all of them is refused either way.
bool AgenteNaEquipeDoUsuario(double codigoEntidadeAgente, const QString& codigoEquipe)
{
    const QString equipe = codigoEquipe.trimmed();
    const bool qualquer = equipe.isEmpty() || equipe == QLatin1String("0");
    return Consulta(Texto(kSqlAgenteNaEquipe))
        .Com(QStringLiteral("CODIGO_ENTIDADE"), codigoEntidadeAgente)
        .Com(QStringLiteral("QUALQUER_EQUIPE"), qualquer ? 1 : 0)
        .Com(QStringLiteral("CODIGO_EQUIPE_VENDA"), equipe)
        .TemLinhas();
}

// Gives an answer only when there is nothing to choose. With teams 10 and 20 the result is empty,
// exactly as with no team, so the caller cannot tell the two apart.
QString EquipeVendaRepresentante(double codigoRepresentante)
{
    Consulta q(Texto(kSqlEquipesDoAgente));
    q.Com(QStringLiteral("CODIGO_REPRESENTANTE"), codigoRepresentante).Abre();
    if (q.RecordCount() != 1)
        return {};
    return q.FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).AsString();
}

// None means either that the code does not exist or that the user is not in that team. Unlike
// AgenteNaEquipeDoUsuario, the code goes to the query as received, with no trimming and no special
// meaning for "0".
std::optional<Equipe> EquipeDoUsuario(const QString& codigoEquipe)
{
    Consulta q(Texto(kSqlEquipeDoUsuario));
    q.Com(QStringLiteral("CODIGO_EQUIPE_VENDA"), codigoEquipe).Abre();
    if (q.IsEmpty())
        return std::nullopt;
    return Equipe{q.FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).Value(),
        q.FieldByName(QStringLiteral("DESCRICAO")).AsString()};
}

} // namespace karvo::pedidos::regras
