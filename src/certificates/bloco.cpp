/*
 * Turns a layout's list of fields into print calls and supplies the shared contents and conditions
 * those lists point to. For each field the printer tests the condition, then asks for a list or a
 * text, and places the result at the field's position plus the block's column shift. The content
 * functions keep no state: they read the form, the report's current row, the reference texts or
 * the page sums through the Bloco, so its pointers must be set for whatever the layout uses.
 */
#include "certificates/bloco.h"

#include "platform/data/query.h"

namespace karvo::certificados {

const QStringList& SifsDaImpressao::numeros(TQuery* sif)
{
    // A flag rather than a test for an empty list, so that a query without rows is not run again
    // for each page. The query is left at its end after the read.
    if (!lidos_) {
        sif->Close();
        sif->Open();
        for (sif->First(); !sif->Eof(); sif->Next())
            numeros_ << Texto(sif, "SIF");
        lidos_ = true;
    }
    return numeros_;
}

void Imprime(TRDprint& rd, std::span<const Campo> campos, const Bloco& b)
{
    for (const Campo& c : campos) {
        // A field without a condition always qualifies. The condition runs before the content
        // function, so a rejected field reads nothing.
        if (c.quando && !c.quando(b))
            continue;
        // A list takes precedence over texto and ignores operacao. With coluna 10 and deslocamento
        // 2, the third item lands in column 22.
        if (c.lista) {
            const QStringList itens = c.lista(b);
            for (int k = 0; k < itens.size(); ++k)
                rd.ImpF(c.linha, c.coluna + b.deslocamento + 5 * k, itens[k], c.fonte);
            continue;
        }
        const QString texto = c.texto(b);
        // Contents return an empty string to leave their place unprinted.
        if (texto.isEmpty())
            continue;
        if (c.operacao == Operacao::Imp)
            rd.Imp(c.linha, c.coluna + b.deslocamento, texto);
        else
            rd.ImpF(c.linha, c.coluna + b.deslocamento, texto, c.fonte);
    }
}

namespace campo {

QString Notas(const Bloco& b)
{
    // Blanks count as typed here, since the edit is not trimmed, unlike in Preferido.
    return b.f->edit_notas.isEmpty() ? b.col("NOTAS") : b.f->edit_notas;
}

QString NotasRelatorio(const Bloco& b)
{
    return b.col("NOTAS");
}

QString NotaFechada(const Bloco& b)
{
    // At an invoice break the number comes from the block itself, so it does not depend on where
    // the report's cursor stands.
    return b.ocasiao == Ocasiao::QuebraNota ? b.notaFechada : b.col("NOTAS");
}

QString Serie(const Bloco& b)
{
    return b.f->edSerie;
}

QString Temperatura(const Bloco& b)
{
    // The blank between the edits stays even when both are empty, so the text is never empty and
    // the field still prints.
    return b.f->edGrau1 + QLatin1Char(' ') + b.f->edGrau2;
}

QString TemperaturaRotulada(const Bloco& b)
{
    return QStringLiteral("Temp.: ") + Temperatura(b);
}

QString Peso15(const Bloco& b)
{
    // The sum covers the page being closed, not the document, because novaPagina restarts it.
    return Peso(b.peso, 15);
}

QString HoraLacre(const Bloco& b)
{
    // The qualifier selects the shared function that takes the form, not this one of the same
    // name.
    return certificados::HoraLacre(*b.f);
}

bool TemHoraLacre(const Bloco& b)
{
    return certificados::TemHoraLacre(*b.f);
}

QString Vias(const Bloco& b)
{
    return certificados::Vias(*b.f);
}

bool TemVias(const Bloco& b)
{
    return certificados::TemVias(*b.f);
}

QString ViasTexto(const Bloco& b)
{
    return b.f->edVias.Text;
}

QString MeioTransporte(const Bloco& b)
{
    return b.col("MEIO_TRANSPORTE");
}

QString NumeroLacre(const Bloco& b)
{
    return b.col("NUMERO_LACRE");
}

QString NumeroLacreSif(const Bloco& b)
{
    return b.col("NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + b.col("SIF");
}

QString PlacaVeiculo(const Bloco& b)
{
    return b.col("PLACA_VEICULO");
}

QString Rodoviario(const Bloco& b)
{
    return QStringLiteral("RODOVIARIO - ") + b.col("PLACA_VEICULO");
}

QString PontoEmbarque(const Bloco& b)
{
    // With the box ticked, an empty edit does not fall back to the column: the field stays blank.
    // The same holds for the other contents that test CheckBox2.
    return b.f->CheckBox2 ? b.f->edtPontoEmbarque : b.col("PONTO_EMBARQUE");
}

QString Marca(const Bloco& b)
{
    return b.f->CheckBox2 ? b.f->edtMarca : b.col("MARCA");
}

QString RemetenteRef(const Bloco& b)
{
    // Uses the text fixed before the first line, so it is the same on each page, whereas
    // RemetenteRelatorio follows the current row.
    return b.f->CheckBox2 ? b.f->edtRemetente : b.ref->remetente;
}

QString RemetenteRelatorio(const Bloco& b)
{
    return b.f->CheckBox2 ? b.f->edtRemetente : b.col("REMETENTE");
}

QString EmbarcadorRef(const Bloco& b)
{
    return b.f->CheckBox2 ? b.f->edtEmbarcador : b.ref->embarcador;
}

QString EmbarcadorRelatorio(const Bloco& b)
{
    return b.f->CheckBox2 ? b.f->edtEmbarcador : b.col("EMBARCADOR");
}

QString OrigemRelatorio(const Bloco& b)
{
    const QString origem = b.col("ESTABELECIMENTO_ORIGEM");
    // MARCA "X" with SIF "12" gives "X - S.I.F 12".
    return !origem.isEmpty() ? origem : b.col("MARCA") + QStringLiteral(" - S.I.F ") + b.col("SIF");
}

QString Origem(const Bloco& b)
{
    return b.f->CheckBox2 ? b.f->edtEstabelecimentoOrigem : OrigemRelatorio(b);
}

QString Consignatario(const Bloco& b)
{
    if (!b.f->edit_consignatario.isEmpty())
        return b.f->edit_consignatario;
    return ConsignatarioDiversos(b);
}

QString Destino(const Bloco& b)
{
    if (!b.f->edit_destino.isEmpty())
        return b.f->edit_destino;
    // The fallback is the current row's DESTINO, while Consignatario falls back to the reference
    // text. DestinoRefDiversos is the variant that keeps the destination fixed.
    return DestinoDiversos(b);
}

QString ConsignatarioDiversos(const Bloco& b)
{
    return b.f->Diversos ? QStringLiteral("DIVERSOS") : b.ref->consignatario;
}

QString DestinoDiversos(const Bloco& b)
{
    return b.f->Diversos ? QStringLiteral("DIVERSOS") : b.col("DESTINO");
}

QString DestinoRefDiversos(const Bloco& b)
{
    return b.f->Diversos ? QStringLiteral("DIVERSOS") : b.ref->destino;
}

QString DiaEmissao(const Bloco& b)
{
    // The issue date is resolved once per print, while the Hoje variants read the clock for each
    // block.
    return Dia(b.ref->emissao);
}

QString MesEmissao(const Bloco& b)
{
    return Mes(b.ref->emissao);
}

QString AnoEmissao4(const Bloco& b)
{
    return Ano(b.ref->emissao, true);
}

QString AnoEmissao2(const Bloco& b)
{
    return Ano(b.ref->emissao, false);
}

QString DiaHoje(const Bloco&)
{
    return Dia(Hoje());
}

QString MesHoje(const Bloco&)
{
    return Mes(Hoje());
}

QString AnoHoje4(const Bloco&)
{
    return Ano(Hoje(), true);
}

QString AnoHoje2(const Bloco&)
{
    return Ano(Hoje(), false);
}

bool Divisao(const Bloco& b)
{
    // Paired with SemDivisao, it lets two fields share one position with exactly one of them
    // printing.
    return b.f->CheckBox2;
}

bool SemDivisao(const Bloco& b)
{
    return !b.f->CheckBox2;
}

bool MetodoC(const Bloco& b)
{
    return b.metodoC;
}

bool NaoMetodoC(const Bloco& b)
{
    return !b.metodoC;
}

bool Comestivel(const Bloco& b)
{
    return b.comestivel;
}

bool NaoComestivel(const Bloco& b)
{
    return !b.comestivel;
}

bool DadosUm(const Bloco& b)
{
    // dadosCertificado starts at 0, so the condition fails unless whoever builds the block fills
    // it in.
    return b.dadosCertificado == 1;
}

} // namespace campo
} // namespace karvo::certificados
