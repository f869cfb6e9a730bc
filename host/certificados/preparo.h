#pragma once
// The ERP's certificate forms over one shipment: the selected orders under key 0 of the selection table,
// the report, firm, orders, print parameters and plants queries opened, the private fields set and the
// two line printers configured as the form's resource leaves them.

#include "certificates/formulario.h"
#include "platform/data/query.h"
#include "platform/print/rdprint.h"

#include <vector>

namespace karvo::host {

class FormularioCertificado {
public:
    // `banco` names the database the form's queries run on.
    FormularioCertificado(const std::vector<qint64>& pedidos, int empresa, const QString& banco);
    FormularioCertificado(const FormularioCertificado&) = delete;
    FormularioCertificado& operator=(const FormularioCertificado&) = delete;

    // Key 0 refilled and the queries reopened on the report's first row; the private fields as the host
    // sets them before a print, with the consignee and destination decision cleared.
    void Prepara();
    // Sets up the page of the preprinted form behind `exportacao` (its entry in the list of layouts) on
    // the line printer it prints on, and returns that printer; an unknown export is refused.
    TRDprint& PreparaPagina(const QString& exportacao);

    TF_CertificadoInspecao form;
    TRDprint rd1, rd2;
    TQuery relatorio, empresa, pedidos, parametros, sif;

private:
    std::vector<qint64> pedidos_;
    int empresa_;
};

// The orders of a loading list.
std::vector<qint64> PedidosDoRomaneio(qint64 romaneio, const QString& banco);

class FormularioAvulso {
public:
    FormularioAvulso(int empresa, const QString& banco);
    FormularioAvulso(const FormularioAvulso&) = delete;
    FormularioAvulso& operator=(const FormularioAvulso&) = delete;

    // One product line typed by the user.
    void AdicionaProduto(qint64 produto, double peso, int volume, const QString& natureza);
    void Prepara();

    TF_CertificadoInspecaoAvulsa form;
    TRDprint rd1;
    TQuery certificado, empresa;

private:
    int empresa_;
};

} // namespace karvo::host
