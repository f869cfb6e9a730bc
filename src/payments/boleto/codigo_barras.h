#pragma once
// The 44-digit barcode of a boleto, its 47-digit digitable line and its interleaved 2 of 5 picture.

#include <QImage>
#include <QString>

namespace karvo::cobranca {

class TCodigoBarras {
public:
    TCodigoBarras() = default;
    explicit TCodigoBarras(QString codigo)
        : Codigo(std::move(codigo))
    {
    }

    QString Codigo;

    // Five groups for keying in, computed from Codigo as it stands.
    QString LinhaDigitavel() const;
    // One element per character: "0" narrow, "1" wide, bars and spaces alternating from a bar;
    // "Erro" when Codigo holds anything but digits.
    QString GetBarras() const;
    // 50 pixels high, a narrow element 1 pixel and a wide one 3; black bars on white.
    QImage Imagem() const;
};

} // namespace karvo::cobranca
