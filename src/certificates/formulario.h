#pragma once
// The host's certificate forms as the print exports receive them: the components and private fields
// that the layouts read and write, as plain data. The host and the module are built from this one
// declaration; the host fills a record, opens the print job and passes the address of its variable.

#include "platform/data/dataset.h"
#include "platform/values/datetime.h"

#include <QString>

#include <vector>

namespace karvo {

class TQuery;
class TRDprint;

// A memo as the layouts see it: its text (lines joined by CR LF) and the width, in characters, at
// which its control wraps a line.
struct TMemoCertificado {
    QString Text;
    int Colunas = 66;
};

// A numeric edit: what it shows and the number it stands for.
struct TNumEditCertificado {
    QString Text = QStringLiteral("0");
    double Value = 0;
};

struct TF_CertificadoInspecao {
    // Components, in declaration order.
    TQuery* Q_Empresa = nullptr;                 // current row: CIDADE, NOME_EMPRESA of the firm of the print
    TRDprint* RDprint1 = nullptr;                // dot-matrix report: 44 lines, 136 columns, 17 cpi
    TQuery* Q_Relatorio = nullptr;               // one row per product line of the print
    std::vector<TBookmark> DBGrid2_SelectedRows; // the orders grid's selection, bookmarks of Q_Pedidos
    TQuery* Q_Pedidos = nullptr;                 // SEQUENCIAL_PEDIDO, OBSERVACAO_CERTIFICADO
    TQuery* Q_Verifica_Imprime_Dados = nullptr;  // IMPRIME_DADOS_CERTIFICADO, SOMA_FRETE_NOTA
    TQuery* Q_SIF = nullptr;                     // SIF of the plants of the selected orders
    TRDprint* RDprint2 = nullptr;                // laser form: 50 lines, 92 columns, 10 cpi
    int rgTipoDocumento = 0; // item index: 0 'Guia de Trânsito', 1 'Certificado Sanitário', 2 'Certificado Adicional'
    QString edSerie = QStringLiteral("0");
    QString edGrau2 = QStringLiteral("GRAUS");
    TNumEditCertificado edVias;
    QString edGrau1 = QStringLiteral("0");
    QString edit_notas;
    QString edit_consignatario;
    QString edit_destino;
    bool CheckBox1 = true; // 'Imprime Data de Validade'
    TDateTime edHoraLacre; // time of day; zero when not given
    QString edtPontoEmbarque;
    QString edtMarca;
    QString edtEstabelecimentoOrigem;
    QString edtRemetente;
    QString edtEmbarcador;
    bool CheckBox2 = false; // 'Com Desdobramento de Transferência'
    QString EdtSIF;
    QString DBMemo1; // OBSERVACAO_CERTIFICADO of the current order of Q_Pedidos
    TMemoCertificado Memo1;
    QString edObsGeral;
    QString edit_embarcador;
    QString edit_remetente;
    TDateTime edit_data_emissao; // zero when not given

    // Private fields.
    int DeslocamentoColuna = 0;
    bool Diversos = false;
    bool DiversosVerificado = false;
    QString ConsignatarioReferencia;
    QString ConsignatarioAtual;
    QString DestinoReferencia;
    QString DestinoAtual;
    double TotalQuantidade = 0;
    double TotalPeso = 0;
    QString ConsignatarioAlternativo;
    QString DestinoAlternativo;
    double QuantidadePagina = 0;
    double PesoPagina = 0;
    int NumeroDocumento = 0;
    int QuantidadeRegistros = 0;
    int ModoDozeLinhas = 0;
};

// The stand-alone form, on which a user types every datum of one document.
struct TF_CertificadoInspecaoAvulsa {
    QString Edit2;                              // consignee
    QString Edit3 = QStringLiteral("PLACA: ");  // means of transport
    QString Edit4;                              // destination
    QString Edit5 = QStringLiteral("00:00:00"); // seal time, as typed
    QString Edit6;                              // seal number
    QString Edit7 = QStringLiteral("03");       // copies, as typed
    TQuery* Q_Certificado_Avulsa = nullptr;     // DESCRICAO, PESO, VOLUME, NATUREZA
    TRDprint* RDprint1 = nullptr;               // 44 lines, 136 columns, 17 cpi
    QString Edit9 = QStringLiteral("1");        // invoice series
    QString Edit8;                              // invoice number
    TQuery* Q_Empresa = nullptr;                // DESCRICAO_CIDADE
    QString Edit10 = QStringLiteral("0");       // temperature
    QString Edit11 = QStringLiteral("GRAUS");   // temperature unit
    QString Edit12;                             // boarding point
    QString Edit13;                             // sender
    QString Edit14;                             // establishment of origin
    QString Edit15;                             // shipper
    TMemoCertificado Memo1;                     // observation
};

} // namespace karvo
