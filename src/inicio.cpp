// Starts the module when the host loads it. This unit stands above every area and is linked after all of
// them, so its start-up runs once theirs have run.
#include "loading/dispatch/consulta_cadastro.h"
#include "loading/registry/cadastro.h"
#include "orders/detail/abertura.h"
#include "orders/dialogos.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/list/situacao_sefaz.h"
#include "payments/card/ajustes.h"
#include "shell/conexoes.h"
#include "shell/configuracao.h"
#include "shell/modulo.h"

#include <cstdio>

namespace {

// The order list's registry query is the loading area's.
class ConsultaSefaz : public karvo::pedidos::ConsultaCadastroContribuinte {
public:
    int ConsultaCNPJ(double codigoEmpresa, const QString& cnpj, const QString& uf) override
    {
        return sefaz_.ConsultaCNPJ(codigoEmpresa, cnpj, uf);
    }
    QString XMLCadastro() const override { return sefaz_.XMLCadastro.XML; }

private:
    karvo::TF_SEFAZ sefaz_;
};

// So is the dispatch check's: one query form per check.
class ConsultaSefazExpedicao : public karvo::expedicao::ConsultaCadastro {
public:
    int ConsultaCNPJ(double codigoEmpresa, const QString& cnpj, const QString& uf) override
    {
        return sefaz_.ConsultaCNPJ(codigoEmpresa, cnpj, uf);
    }
    QString XMLCadastro() const override { return sefaz_.XMLCadastro.XML; }

private:
    karvo::TF_SEFAZ sefaz_;
};

struct Inicio {
    // Areas above the shell are wired into karvo::Conexoes() here, before the module starts.
    Inicio()
    {
        karvo::LigaDigitacaoPedido(karvo::Conexoes());
        karvo::pedidos::LigaDetalhePedido();
        karvo::pedidos::LigaDialogosDaLista();
        karvo::pedidos::CriaConsultaCadastro() = [] { return std::make_unique<ConsultaSefaz>(); };
        karvo::expedicao::FabricaDeConsultaCadastro()
            = [](QWidget*) { return std::make_unique<ConsultaSefazExpedicao>(); };
        // The card checkout's own connection logs in with the same settings as the data module's.
        auto& checkout = karvo::cartao::Ajustes();
        checkout.Driver = [] { return karvo::ConfiguracaoConexao::Le().driver; };
        checkout.SenhaPapel = [] { return karvo::ConfiguracaoConexao::Le().senhaPapel; };
        karvo::InicializaModulo();
    }
    ~Inicio()
    {
        // The payments library outlives this module in the host's process: it must not keep functions
        // whose code goes away with the module.
        auto& checkout = karvo::cartao::Ajustes();
        checkout.Driver = nullptr;
        checkout.SenhaPapel = nullptr;
        // Unloaded without LibExit: the host may already have torn its windows down, so the module's
        // objects are left alone rather than freed under it.
        if (karvo::ModuloAtivo())
            std::fputs("karvo: module unloaded without LibExit; its objects were not freed\n", stderr);
    }
} inicio;

} // namespace
