#pragma once
// The sales module loaded into the host, with the exports the ERP calls.

#include "src/P40817_KV62948.h"

#include <QtCore/QString>

class QSqlDatabase;

namespace karvo::host {

class ModuloCarregado {
public:
    // Loads the library and finds its exports; raises when either fails.
    explicit ModuloCarregado(const QString& arquivo);
    ~ModuloCarregado(); // unloads the library
    ModuloCarregado(const ModuloCarregado&) = delete;
    ModuloCarregado& operator=(const ModuloCarregado&) = delete;

    void DBSync(QSqlDatabase& sessao) const { dbSync_(nullptr, &sessao, nullptr); }
    void Ex_F_DigitacaoPedido(bool modal) const { digitacaoPedido_(nullptr, modal); }
    void LibExit() const { libExit_(); }
    void* Export(const char* nome) const; // nullptr when the module has none of that name

private:
    void* biblioteca_ = nullptr;
    DBSync_t dbSync_ = nullptr;
    Ex_F_DigitacaoPedido_t digitacaoPedido_ = nullptr;
    LibExit_t libExit_ = nullptr;
};

// Where the build put the module, unless KARVO_MODULE names another file.
QString ArquivoDoModulo();

} // namespace karvo::host
