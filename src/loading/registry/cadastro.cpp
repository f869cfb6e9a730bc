/*
 * Asks the tax authority for the registration of a company document and turns the XML answer into
 * fields and a result code. ConsultaCNPJ clears the shared XMLCadastro and lets
 * ExecutaConsultaCadastro fill a separate record from the cache, an HTTP service or a pluggable
 * component. Status 111 copies that record over; status 112 sends the answer to
 * CaminhadaMultiplosCadastros, which settles on one of several blocks. Tags are found by plain
 * text search and not by an XML parser, so RespostaCortada has to turn away truncated answers
 * before they are read or stored.
 */
#include "loading/registry/cadastro.h"

#include "loading/registry/janela_sefaz.h"

#include "platform/data/query.h"
#include "platform/net/http.h"
#include "platform/values/errors.h"
#include "platform/values/mensagem.h"
#include "shell/texto.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <algorithm>

namespace karvo {

namespace {

// The company comes from the database package, not from a bind variable. The inner join yields no
// row for a company without NF-e parameters, which ExecutaConsultaCadastro reports as missing
// configuration.
constexpr auto kParametros
    = R"(SELECT /*PRG#SEFAZ*/ e.cgc cnpj, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_usuario,
       p.edoc_senha, p.mensageiro, P.CAMINHO_CERTIFICADO CaminhoCertificado, P.SENHA_CERTIFICADO SenhaCertificado,
       E.UF, e.codigo_empresa
  FROM KARVO_FIS.EMPRESA e
  JOIN KARVO_NFE.PARAMETROS p ON p.CODIGO_EMPRESA = e.CODIGO_EMPRESA
 WHERE e.codigo_empresa = karvo.pkg_karvo.get_empresa)";

// The window is 24 hours to the minute, not a calendar day: a row dated Monday 15:00 serves until
// Tuesday 15:00.
constexpr auto kCache = R"(select /*PRG#SEFAZ*/ xml from KARVO.CACHE_CADASTRO
 where cnpj = :pCNPJ and uf = :pUF and data >= (sysdate - 1))";

// Purges old rows, then replaces the row of this document and state, all in one block. Run on the
// 10th at 14:00, the purge limit is the 8th at 00:00, so rows somewhat older than the reading
// window may remain; kCache filters them out by itself.
constexpr auto kGravaCache = R"(BEGIN
  delete KARVO.CACHE_CADASTRO where data <= trunc(sysdate-2);
  delete KARVO.CACHE_CADASTRO where cnpj = :pCNPJ and uf= :pUF;
  insert into KARVO.CACHE_CADASTRO(cnpj, uf, xml) values (:pCNPJ, :pUF, :pXML);
END;)";

// The order makes the choice stable when several cities share a code: the lowest ID_CIDADE is the
// row that gets read.
constexpr auto kCidade = R"(SELECT /*PRG#SEFAZ*/ DESCRICAO FROM KARVO_FIN.CIDADE
 WHERE CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE AND UF = :UF
 ORDER BY ID_CIDADE)";

// Both sides are reduced by the same function, so punctuation in either document does not prevent
// a match. If several customers share the document, the lowest CODIGO_CLIENTE supplies the
// registration.
constexpr auto kInscricaoCliente = R"(SELECT /*PRG#SEFAZ*/ KARVO.SO_NUMERO(INSCRICAO_ESTADUAL) IE
  FROM KARVO_FIN.CLIENTE
 WHERE KARVO.SO_NUMERO(CGC) = KARVO.SO_NUMERO(:DOCUMENTO)
 ORDER BY CODIGO_CLIENTE)";

// Takes the city's name from the block and falls back to its code. The tags are looked for in the
// whole answer but the values are read from the block, so a block without a name gives an empty
// text and goes on to the code. With xMun "-", cMun 3550308 and UF SP, the result is whatever
// cidadeDoCodigo returns for that code and state.
QString Cidade(const QString& bloco, const QString& resposta, const BuscaCidade& cidadeDoCodigo)
{
    QString cidade;
    if (FindString(QStringLiteral("<xMun>"), resposta))
        cidade = DecodificaHtml(GetValueTag(QStringLiteral("xMun"), bloco));
    if ((cidade.isEmpty() || cidade == u"-") && FindString(QStringLiteral("<cMun>"), resposta))
        cidade = cidadeDoCodigo(GetValueTag(QStringLiteral("cMun"), bloco), GetValueTag(QStringLiteral("UF"), bloco));
    return cidade;
}

// A status that the answer really carries: a text cut inside the tag has none and is neither kept nor used
// from the cache.
bool TemCStat(const QString& xml)
{
    return !GetValueTag(QStringLiteral("cStat"), xml).isEmpty();
}

QString Endereco(const QString& bloco)
{
    // "RUA A" with the complement "SALA 2" gives "RUA A, SALA 2"; without a complement no comma is
    // added. The house number is not part of it and goes to Numero.
    QString endereco = DecodificaHtml(GetValueTag(QStringLiteral("xLgr"), bloco));
    const QString complemento = GetValueTag(QStringLiteral("xCpl"), bloco);
    if (!complemento.isEmpty())
        endereco += QStringLiteral(", ") + DecodificaHtml(complemento);
    return endereco;
}

} // namespace

// Gives an empty text when the code is not on file. The parsing functions receive it as a
// callback, so they do not depend on the database themselves.
QString CidadeDoCadastro(const QString& codigoIbge, const QString& uf)
{
    TQuery q(QStringLiteral("Q_Cidade"));
    q.SQL().SetText(QString::fromUtf8(kCidade));
    q.ParamByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).SetAsString(codigoIbge);
    q.ParamByName(QStringLiteral("UF")).SetAsString(uf);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

std::function<std::unique_ptr<ComponenteNFe>()>& FabricaComponenteNFe()
{
    // The reference lets the program install its factory by assignment. A local static is created
    // at the first call, so it can be used even during static initialization. Until something is
    // assigned it is empty, which ExecutaConsultaCadastro tests before calling it.
    static std::function<std::unique_ptr<ComponenteNFe>()> fabrica;
    return fabrica;
}

// Returns the raw text between the first opening and the first closing tag of that name, with
// entities still encoded. The opening tag must match exactly, so one with attributes is not found.
// In "<UF>SP</UF>" the value starts at 4 and the closing tag at 6, which gives the two characters
// "SP". A missing tag, an empty element or a closing tag ahead of the opening one gives an empty
// text.
QString GetValueTag(const QString& sTag, const QString& sXML)
{
    const QString abre = u'<' + sTag + u'>';
    const QString fecha = QStringLiteral("</") + sTag + u'>';
    const qsizetype inicio = sXML.indexOf(abre);
    const qsizetype fim = sXML.indexOf(fecha);
    if (inicio < 0 || fim < 0)
        return {};
    const qsizetype de = inicio + abre.size();
    return fim > de ? sXML.mid(de, fim - de) : QString();
}

bool FindString(const QString& sSubString, const QString& sString)
{
    return sString.contains(sSubString, Qt::CaseSensitive);
}

bool CabeNoCache(const QString& resposta)
{
    // The size counts UTF-16 units and 4000 itself still fits. A longer answer is used all the
    // same; it is just not stored, so the next query asks again.
    return resposta.size() <= 4000 && TemCStat(resposta);
}

// Tells whether the answer stops before its markup is complete. Text that does not begin with '<',
// an empty one included, is no markup and counts as whole. For "<a><infCad><IE>1</IE>" the walk
// ends with the outer element open and one block open, so the answer is cut; adding
// "</infCad></a>" makes it whole.
bool RespostaCortada(const QString& resposta)
{
    QStringView texto = QStringView(resposta).trimmed();
    // A byte order mark is not white space to trimmed(), so it is dropped by hand; the second trim
    // removes blanks that followed it.
    if (texto.startsWith(u'\uFEFF'))
        texto = texto.mid(1).trimmed();
    if (!texto.startsWith(u'<'))
        return false;
    // Walks the markup: comments, character data, instructions and the document type are skipped whole, a
    // tag ends at the first '>' outside quotes. Any of them left open, an outer element that never closes
    // or a registration block opened and not closed is a cut. The outer element closes at the first closing
    // tag of its name, whatever the tags inside it (a page with unclosed tags is no cut).
    qsizetype blocosAbertos = 0;
    // A view into the answer, not a copy; it is valid because the answer outlives the call.
    QStringView elementoDeFora;
    bool fechouOElementoDeFora = false;
    qsizetype i = 0;
    // Moves i just past the next terminator, or returns false and leaves i alone when there is
    // none, which the callers treat as a cut.
    const auto salta = [&](QStringView fecho) {
        const qsizetype fim = texto.indexOf(fecho, i);
        if (fim < 0)
            return false;
        i = fim + fecho.size();
        return true;
    };
    while ((i = texto.indexOf(u'<', i)) >= 0) {
        const QStringView resto = texto.mid(i);
        // Comments and character data also begin with "<!", so they have to be tested before the
        // document type.
        if (resto.startsWith(u"<!--")) {
            // Steps over the opening first; otherwise the dashes of "<!-->" would serve as both
            // its start and its end.
            i += 4;
            if (!salta(u"-->"))
                return true;
        } else if (resto.startsWith(u"<![CDATA[")) {
            if (!salta(u"]]>"))
                return true;
        } else if (resto.startsWith(u"<?")) {
            if (!salta(u"?>"))
                return true;
        } else if (resto.startsWith(u"<!")) {
            // A document type, whose internal subset in brackets may hold declarations of its own.
            qsizetype colchetes = 0;
            char16_t aspa = 0;
            for (++i; i < texto.size(); ++i) {
                const QChar c = texto[i];
                // Inside quotes only the same quote character counts, so a '>' or bracket in a
                // quoted value changes nothing.
                if (aspa) {
                    if (c == aspa)
                        aspa = 0;
                } else if (c == u'"' || c == u'\'') {
                    aspa = c.unicode();
                } else if (c == u'[') {
                    ++colchetes;
                } else if (c == u']') {
                    --colchetes;
                } else if (c == u'>' && colchetes <= 0) {
                    // In <!DOCTYPE a [<!ENTITY b "c">]> the first '>' comes with one bracket open
                    // and is passed over; the last one, after the bracket closes, ends the
                    // declaration.
                    break;
                }
            }
            if (i >= texto.size())
                return true;
            ++i;
        } else {
            const bool fecha = resto.startsWith(u"</");
            // The name starts after "<" or "</" and runs to a blank, '>' or '/': "</infCad>",
            // "<infCad>" and "<infCad/>" all give "infCad".
            qsizetype fimDoNome = i + (fecha ? 2 : 1);
            const qsizetype inicioDoNome = fimDoNome;
            while (fimDoNome < texto.size() && !texto[fimDoNome].isSpace() && texto[fimDoNome] != u'>'
                && texto[fimDoNome] != u'/')
                ++fimDoNome;
            const QStringView nome = texto.mid(inicioDoNome, fimDoNome - inicioDoNome);
            if (nome.isEmpty()) {
                // A '<' before a blank is text of a page; one that ends the answer was cut after it.
                if (fimDoNome >= texto.size())
                    return true;
                // Moving to fimDoNome puts i past this '<', so the search cannot find the same one
                // again and loop forever.
                i = fimDoNome;
                continue;
            }
            char16_t aspa = 0;
            // Looks for the end of the tag from the end of its name. In <a b="x>y"> the '>' inside
            // the quotes is skipped.
            for (i = fimDoNome; i < texto.size(); ++i) {
                const QChar c = texto[i];
                if (aspa) {
                    if (c == aspa)
                        aspa = 0;
                } else if (c == u'"' || c == u'\'') {
                    aspa = c.unicode();
                } else if (c == u'>') {
                    break;
                }
            }
            if (i >= texto.size())
                return true;
            // Must be read while i is still on the '>', since it looks at the character before it:
            // "<IE/>" is empty, "<IE>" is not.
            const bool vazio = !fecha && texto[i - 1] == u'/';
            ++i;
            if (elementoDeFora.isEmpty() && !fecha) {
                elementoDeFora = nome;
                fechouOElementoDeFora = vazio; // an outer element written empty
            }
            // An empty element opens nothing, so "<infCad/>" must not reach the block count below,
            // where it would stay open.
            if (vazio)
                continue;
            if (nome == u"infCad")
                blocosAbertos += fecha ? -1 : 1;
            if (fecha && nome == elementoDeFora)
                fechouOElementoDeFora = true;
        }
    }
    // Both conditions are needed because the outer element's end is recognized without tracking
    // nesting. An answer holding just an XML declaration has no outer element and also counts as
    // cut.
    return !fechouOElementoDeFora || blocosAbertos != 0;
}

// Fills the record from its own XML field, which it reads by reference and leaves unchanged. If
// the answer carries an exception mark, it clears the two statuses and puts the remaining text in
// MotivoRetorno; the other fields keep what they held.
void LeRespostaCadastro(TXMLCadastro& cadastro, const BuscaCidade& cidadeDoCodigo)
{
    const QString& xml = cadastro.XML;
    if (!FindString(QStringLiteral("EXCEPTION"), xml) && !FindString(QStringLiteral("EspdManNFeException"), xml)) {
        // This is the first block alone. Status and reason are searched in the whole answer, the
        // registration data in this block, so a tag of the same name outside it cannot be taken by
        // mistake.
        const QString bloco = GetValueTag(QStringLiteral("infCad"), xml);
        cadastro.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), bloco);
        cadastro.SituacaoRetorno = GetValueTag(QStringLiteral("cStat"), xml);
        cadastro.MotivoRetorno = GetValueTag(QStringLiteral("xMotivo"), xml);
        cadastro.Nome = DecodificaHtml(GetValueTag(QStringLiteral("xNome"), bloco));
        cadastro.Fantasia = DecodificaHtml(GetValueTag(QStringLiteral("xFant"), bloco));
        cadastro.CNPJ = GetValueTag(QStringLiteral("CNPJ"), bloco);
        cadastro.IE = GetValueTag(QStringLiteral("IE"), bloco);
        cadastro.Endereco = Endereco(bloco);
        cadastro.Numero = GetValueTag(QStringLiteral("nro"), bloco);
        cadastro.Bairro = DecodificaHtml(GetValueTag(QStringLiteral("xBairro"), bloco));
        cadastro.UF = GetValueTag(QStringLiteral("UF"), bloco);
        cadastro.Cidade = Cidade(bloco, xml, cidadeDoCodigo);
        // Stored as digits here; ConsultaCNPJ adds the hyphen when it takes the record over.
        cadastro.CEP = SomenteNumeros(GetValueTag(QStringLiteral("CEP"), bloco));
        cadastro.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), bloco);
        cadastro.CNAE = GetValueTag(QStringLiteral("CNAE"), bloco);
    } else {
        cadastro.SituacaoCadastro.clear();
        cadastro.SituacaoRetorno.clear();
        QString limpo = xml;
        // The longer mark goes first: removal ignores case, so taking out "EXCEPTION" earlier
        // would leave a stray "EspdManNFe". "EXCEPTION|Tempo esgotado;" becomes "Tempo esgotado".
        for (const char* marca : {"EspdManNFeException", "EXCEPTION", "|", ";"})
            limpo.replace(QLatin1String(marca), QString(), Qt::CaseInsensitive);
        cadastro.MotivoRetorno = limpo;
    }
}

TF_SEFAZ::TF_SEFAZ() = default;

// Defined here, where janela_sefaz.h is included, because deleting the window needs its complete
// type.
TF_SEFAZ::~TF_SEFAZ() = default;

QString TF_SEFAZ::NomeDocumento() const
{
    switch (_TipoDocumento) {
    case TTipoDocumentoConsulta::tdIE:
        return QStringLiteral("IE");
    case TTipoDocumentoConsulta::tdCPF:
        return QStringLiteral("CPF");
    default:
        return QStringLiteral("CNPJ");
    }
}

// Shows the query window modally and returns the code left in _Resultado. ConsultaCNPJ returns its
// code without storing it there, so the result stays -1 unless it is set while the window is open.
// The window is built at the first call and reused afterwards.
int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ)
{
    // Each showing starts without an answer: closing it without a query gives none, not the last one.
    Inicializa(CodigoEmpresa);
    _CodigoEmpresa = CodigoEmpresa;
    _Documento = CNPJ;
    _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    if (!janela_)
        janela_ = std::make_unique<JanelaSefaz>(*this);
    janela_->ShowModal();
    return _Resultado;
}

void TF_SEFAZ::Progresso(const QString& texto)
{
    // The text is set before the callback runs, so a listener that reads LProgresso sees the new
    // message. Without a listener the text is still kept.
    LProgresso = texto;
    if (AoProgredir)
        AoProgredir();
}

void TF_SEFAZ::Inicializa(double)
{
    // Replaces the whole record, so no field of an earlier answer survives into the next query.
    XMLCadastro = {};
    _Resultado = -1;
}

// Runs one query and returns 0 when the registration's cSit is "1", 1 for another situation, 9 for
// a communication failure and -1 when the answer brings no usable status.
int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF)
{
    Progresso(QStringLiteral("Incializando variáveis de ambiente"));
    Inicializa(CodigoEmpresa);
    _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    _Documento = CNPJ;
    Progresso(QStringLiteral("Manager eDoc Consultando Sefaz"));

    // The request works on a record of its own, so registration data reaches XMLCadastro only when
    // the status calls for it. A refused query leaves XML, status and reason there and the other
    // fields blank.
    TXMLCadastro local;
    bool falhou = false;
    // ExecutaConsultaCadastro turns failures of the request into a flag, but its parameter and
    // cache queries run outside its own try block. Their exceptions end up in this handler and
    // also give 9.
    try {
        ExecutaConsultaCadastro(_Documento, UF, local);
        XMLCadastro.XML = local.XML;
        Progresso(QStringLiteral("Analisando retorno"));
        XMLCadastro.SituacaoRetorno = local.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = local.MotivoRetorno;
        Progresso(QStringLiteral("Retorno: ") + XMLCadastro.SituacaoRetorno + QStringLiteral(" - ")
            + XMLCadastro.MotivoRetorno);
    } catch (const std::exception&) {
        XMLCadastro.SituacaoRetorno.clear();
        Progresso(QStringLiteral("Conexão com eDoc falhou"));
        falhou = true;
    }

    int resultado = -1;
    if (XMLCadastro.SituacaoRetorno == u"111") {
        const QString xml = XMLCadastro.XML, situacao = XMLCadastro.SituacaoRetorno, motivo = XMLCadastro.MotivoRetorno;
        XMLCadastro = local;
        XMLCadastro.XML = xml;
        XMLCadastro.SituacaoRetorno = situacao;
        XMLCadastro.MotivoRetorno = motivo;
        // The record holds digits at this point, so "01310100" becomes "01310-100".
        XMLCadastro.CEP = ComHifenCep(XMLCadastro.CEP);
        L_nome = XMLCadastro.Nome;
        R_endereco1 = XMLCadastro.Endereco + u' ' + XMLCadastro.Numero + u' ' + XMLCadastro.Bairro + u' '
            + XMLCadastro.Cidade + u'-' + XMLCadastro.UF;
        L_cep = XMLCadastro.CEP;
        resultado = XMLCadastro.SituacaoCadastro == u"1" ? 0 : 1;
    } else if (XMLCadastro.SituacaoRetorno == u"112") {
        // Several registrations came back. The record filled by the request describes just the
        // first block, so the answer is walked again from its text.
        resultado = CaminhadaMultiplosCadastros(XMLCadastro.XML);
    }
    // A request that could not be made is a communication failure, not a customer without registration.
    if (local.FalhaComunicacao || falhou)
        resultado = 9;
    // Combines both ways of failing, since an exception caught above leaves the flag of the local
    // record unset.
    XMLCadastro.FalhaComunicacao = local.FalhaComunicacao || falhou;
    return resultado;
}

// Looks up the registration on file for _Documento, so that must be set beforehand, as
// ConsultaCNPJ does. The registration stays empty when no customer has the document.
int TF_SEFAZ::CaminhadaMultiplosCadastros(const QString& resposta)
{
    QString inscricao;
    {
        TQuery q(QStringLiteral("Q_InscricaoCliente"));
        q.SQL().SetText(QString::fromUtf8(kInscricaoCliente));
        q.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(_Documento);
        q.Open();
        if (!q.IsEmpty())
            inscricao = q.FieldByName(QStringLiteral("IE")).AsString();
    }
    return CaminhadaMultiplosCadastros(resposta, inscricao, CidadeDoCadastro);
}

// Copies block after block into XMLCadastro and stops at the first with cSit "1" or with the
// customer's own registration. Take IE 11 with cSit 0, then IE 22 with cSit 1: with nothing on
// file it passes the first, stops at the second and returns 0; with 11 on file it stops at the
// first and returns 1. If no block qualifies, the last one read is what remains.
int TF_SEFAZ::CaminhadaMultiplosCadastros(
    const QString& resposta, const QString& inscricao, const BuscaCidade& cidadeDoCodigo)
{
    QString resto = resposta;
    int resultado = 0;
    const QString abre = QStringLiteral("<infCad>"), fecha = QStringLiteral("</infCad>");
    while (!resto.isEmpty()) {
        QString bloco;
        const qsizetype fim = resto.indexOf(fecha);
        if (fim >= 0) {
            const qsizetype inicio = resto.indexOf(abre);
            // The opening tag counts only if it comes before this closing tag. Otherwise the piece
            // up to the closing tag holds no opening one and is skipped by the test below.
            bloco = inicio >= 0 && inicio < fim ? resto.mid(inicio, fim + fecha.size() - inicio)
                                                : resto.left(fim + fecha.size());
            // Each pass removes at least the closing tag it found, so the loop comes to an end.
            resto.remove(0, fim + fecha.size());
        } else {
            // No closing tag left: this is the last pass, whatever the rest holds.
            bloco = resto;
            resto.clear();
        }
        if (!bloco.contains(abre))
            continue;
        XMLCadastro.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), bloco);
        XMLCadastro.Nome = DecodificaHtml(GetValueTag(QStringLiteral("xNome"), bloco));
        XMLCadastro.Fantasia = DecodificaHtml(GetValueTag(QStringLiteral("xFant"), bloco));
        XMLCadastro.CNPJ = GetValueTag(QStringLiteral("CNPJ"), bloco);
        XMLCadastro.IE = GetValueTag(QStringLiteral("IE"), bloco);
        XMLCadastro.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), bloco);
        XMLCadastro.CNAE = GetValueTag(QStringLiteral("CNAE"), bloco);
        XMLCadastro.UF = GetValueTag(QStringLiteral("UF"), bloco);
        if (bloco.contains(QStringLiteral("<ender>"))) {
            XMLCadastro.Endereco = Endereco(bloco);
            XMLCadastro.Numero = GetValueTag(QStringLiteral("nro"), bloco);
            XMLCadastro.Bairro = DecodificaHtml(GetValueTag(QStringLiteral("xBairro"), bloco));
            // The whole answer goes along because Cidade looks there for the tags, while the
            // values still come from this block.
            XMLCadastro.Cidade = Cidade(bloco, resposta, cidadeDoCodigo);
            XMLCadastro.CEP = ComHifenCep(GetValueTag(QStringLiteral("CEP"), bloco));
            L_nome = XMLCadastro.Nome;
            R_endereco1 = XMLCadastro.Endereco + u' ' + XMLCadastro.Numero + u' ' + XMLCadastro.Bairro + u' '
                + XMLCadastro.Cidade + u'-' + XMLCadastro.UF;
            L_cep = XMLCadastro.CEP;
        }
        resultado = XMLCadastro.SituacaoCadastro == u"1" ? 0 : 1;
        // The registration on file is digits only; the block's is compared as the authority writes it.
        // With no registration on file no block is the customer's.
        if (XMLCadastro.SituacaoCadastro == u"1" || (!inscricao.isEmpty() && XMLCadastro.IE == inscricao))
            break;
    }
    return resultado;
}

// Prepares the component from nfeConfig.ini in the program's folder and the company's own data.
void TF_SEFAZ::CarregaConfiguracaoNFe(ComponenteNFe& nfe, const QString& cnpj, const QString& uf,
    const QString& caminhoCertificado, const QString& senhaCertificado)
{
    // Without the component's own configuration file it runs as it comes.
    const QString ini = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("nfeConfig.ini"));
    if (!QFileInfo::exists(ini))
        return;
    nfe.AtualizarArquivoServidores = false;
    nfe.LoadConfig(ini);
    // Assigned after LoadConfig, so the company's values replace those the file may have set.
    nfe.CNPJ = cnpj;
    nfe.UF = uf;
    nfe.CaminhoCertificado = caminhoCertificado;
    nfe.SenhaCertificado = senhaCertificado;
}

// Gets the answer for a document and state and leaves the outcome in the record. A usable cached
// answer avoids the request; otherwise mensageiro picks the route: "N" uses the component, any
// other value goes over HTTP, and "M" adds headers and credentials. Failures from the request
// onwards do not leave as exceptions but as a reason and a flag.
void TF_SEFAZ::ExecutaConsultaCadastro(const QString& documento, const QString& uf, TXMLCadastro& cadastro)
{
    cadastro.FalhaComunicacao = false;
    TQuery parametros(QStringLiteral("Q_Parametros"));
    parametros.SQL().SetText(QString::fromUtf8(kParametros));
    parametros.Open();
    // Missing configuration is not a communication failure: the flag stays false, and the empty
    // status makes ConsultaCNPJ return -1.
    if (parametros.IsEmpty()) {
        cadastro.SituacaoCadastro.clear();
        cadastro.SituacaoRetorno.clear();
        cadastro.MotivoRetorno = QStringLiteral("Parametros NFE não configurado para a empresa");
        return;
    }
    const auto campo = [&](const char* nome) { return parametros.FieldByName(QLatin1String(nome)).AsString(); };
    const QString cnpjEmpresa = campo("CNPJ"), mensageiro = campo("MENSAGEIRO"), grupo = campo("EDOC_GRUPO");
    const QString host = campo("EDOC_HOST").trimmed();
    const QString base = host.left(4).compare(QLatin1String("http"), Qt::CaseInsensitive) != 0
        ? QString(QStringLiteral("http://") + host + u':' + campo("EDOC_PORTA"))
        : QString(host + u':' + campo("EDOC_PORTA"));

    QString cacheado;
    {
        TQuery cache(QStringLiteral("Q_Cache"));
        cache.SQL().SetText(QString::fromUtf8(kCache));
        cache.ParamByName(QStringLiteral("pCNPJ")).SetAsString(documento);
        cache.ParamByName(QStringLiteral("pUF")).SetAsString(uf);
        cache.Open();
        if (!cache.IsEmpty()) {
            const QString xml = cache.FieldByName(QStringLiteral("XML")).AsString();
            // A stored answer passes the same checks as a new one. If it fails them it is ignored,
            // a request is made, and a storable answer takes its place.
            if (TemCStat(xml) && !RespostaCortada(xml))
                cacheado = xml;
        }
    }
    // Each request is made afresh: one company's headers and credentials never go to another's host.
    net::Request pedido;
    pedido.timeout = std::chrono::milliseconds(30000);
    if (mensageiro == u"M") {
        pedido.headers = {{"encode", "true"}, {"cnpj", cnpjEmpresa.toStdString()}, {"grupo", grupo.toStdString()},
            {"Authorization",
                "Basic "
                    + QByteArray((campo("EDOC_USUARIO") + u':' + campo("EDOC_SENHA")).toUtf8())
                          .toBase64()
                          .toStdString()}};
        // This route waits 12 seconds at most instead of the 30 set above.
        pedido.timeout = std::chrono::milliseconds(12000);
    }
    try {
        if (!cacheado.isEmpty()) {
            cadastro.XML = cacheado;
        } else {
            if (mensageiro != u"N") {
                const auto q
                    = [](const QString& v) { return QString::fromStdString(net::percentEncode(v.toStdString())); };
                // Every value is percent-encoded, so a blank or '&' in one cannot break up the
                // query string.
                pedido.url = QString(base + QStringLiteral("/ManagerAPIWeb/nfe/conscad?grupo=") + q(grupo)
                    + QStringLiteral("&cnpj=") + q(cnpjEmpresa) + QStringLiteral("&CNPJConsCad=") + q(documento)
                    + QStringLiteral("&UF=") + q(uf))
                                 .toStdString();
                // Connecting may not take longer than the whole request is allowed to.
                pedido.connectTimeout = std::min(pedido.timeout, pedido.connectTimeout);
                pedido.redirects = net::Redirects::SameOrigin;
                const net::Response resposta = net::send(pedido);
                // An exchange that failed carries its own error text; one that completed may still
                // bring a bad status. From 300 up it is a failure, so a redirect that was not
                // followed is not read as an answer.
                if (!resposta.ok())
                    throw Exception(QString::fromStdString(resposta.error));
                if (resposta.status >= 300)
                    throw Exception(QStringLiteral("HTTP/1.1 %1 %2")
                                        .arg(resposta.status)
                                        .arg(QString::fromStdString(resposta.reason)));
                cadastro.XML = QString::fromUtf8(resposta.body);
            } else {
                const auto& fabrica = FabricaComponenteNFe();
                try {
                    if (!fabrica)
                        throw Exception(QStringLiteral("componente NF-e não instalado"));
                    std::unique_ptr<ComponenteNFe> nfe = fabrica();
                    nfe->DiagnosticMode = false;
                    nfe->AtualizarArquivoServidores = false;
                    CarregaConfiguracaoNFe(
                        *nfe, cnpjEmpresa, campo("UF"), campo("CAMINHOCERTIFICADO"), campo("SENHACERTIFICADO"));
                    cadastro.XML = nfe->ConsultarCadastro(documento, QStringLiteral("CNPJ"), uf);
                } catch (const std::exception& e) {
                    cadastro.FalhaComunicacao = true;
                    // Adds context to the component's message and passes it to the outer handler,
                    // which writes it to MotivoRetorno.
                    throw Exception(QStringLiteral("Falha ao Consultar Cliente ") + MensagemDe(e));
                }
            }
            // Has to come before both storing and reading: a cut answer would otherwise be served
            // from the cache, or read as a registration with missing fields.
            if (RespostaCortada(cadastro.XML))
                throw Exception(QStringLiteral("Resposta da consulta de cadastro incompleta"));
            if (CabeNoCache(cadastro.XML)) {
                TQuery grava(QStringLiteral("Q_GravaCache"));
                grava.SQL().SetText(QString::fromUtf8(kGravaCache));
                grava.ParamByName(QStringLiteral("pCNPJ")).SetAsString(documento);
                grava.ParamByName(QStringLiteral("pUF")).SetAsString(uf);
                grava.ParamByName(QStringLiteral("pXML")).SetAsString(cadastro.XML);
                grava.ExecSQL();
            }
        }
        // Cached and fresh answers meet here and are read by the same rules.
        LeRespostaCadastro(cadastro, CidadeDoCadastro);
    } catch (const std::exception& e) {
        // With the status empty, ConsultaCNPJ takes neither the 111 nor the 112 path, whatever had
        // been read before the failure.
        cadastro.SituacaoCadastro.clear();
        cadastro.SituacaoRetorno.clear();
        cadastro.MotivoRetorno = MensagemDe(e);
        // A request that failed on the way is a communication failure of the query, whichever the route.
        cadastro.FalhaComunicacao = true;
    }
}

} // namespace karvo
