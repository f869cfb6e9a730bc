#pragma once
// The four boleto page layouts. Each is a banded report of one A4 page: delivery receipt, payer's
// receipt, registration stub and compensation stub, built by one stub builder. The layouts hold
// texts, rules and placeholders; the fill writes the title into them.

#include "platform/print/report.h"

#include <QImage>
#include <QString>

namespace karvo::cobranca {

enum class TipoFormulario { Boleto, Boleto104, Boleto021, SemRegistro };

class FormularioBoleto {
public:
    explicit FormularioBoleto(TipoFormulario tipo);

    TipoFormulario tipo() const { return tipo_; }
    TReport& relatorio() { return relatorio_; }

    // A control by its name; a name the layout does not have is a fault of the caller.
    TReportItem& operator[](const QString& nome);
    bool tem(const QString& nome) const { return relatorio_.item(nome) != nullptr; }
    TReportBand& banda(const QString& nome);
    // Paints the control after (in front of) or before (behind) the others of its band.
    void TrazParaFrente(const QString& nome);
    void EnviaParaTras(const QString& nome);

    // The logo controls of one part ("Entrega", "", "2", "3").
    QStringList Logos(const QString& parte) const;

private:
    void Reordena(const QString& nome, bool frente);
    TipoFormulario tipo_;
    TReport relatorio_;
};

// The band names, in print order.
inline const QString kBandaEntrega = QStringLiteral("QRBandComprovanteEntrega");
inline const QString kBandaRecibo = QStringLiteral("QRSubDetail1");
inline const QString kBandaRegistro = QStringLiteral("QRFichaRegistro");
inline const QString kBandaCompensacao = QStringLiteral("bandDetalhe");

struct CabecalhoBoleto;

// The default layout's logo control of a bank's header in one part; empty when the bank has none there.
QString LogoNaParte(const CabecalhoBoleto& cabecalho, const QString& parte);

// Bank logos: none ship with the system, so a logo draws the bank's name until a hosting form gives
// the bank a picture.
void DefineLogoBanco(const QString& codigoBanco, const QImage& logo);
QImage LogoBanco(const QString& codigoBanco);

// Before the compensation stub prints: its barcode is drawn from the picture the control holds at
// that moment, whatever was painted before. The unregistered layout has no such handler.
void bandDetalheBeforePrint(TReportBand& banda, bool& PrintBand);

// Draws a one-bit picture (barcode, QR code) as filled modules, without smoothing, stretched to `alvo`.
void DesenhaModulos(QPainter& p, const QRectF& alvo, const QImage& imagem);

} // namespace karvo::cobranca
