#pragma once
// The module's application object: it owns every form the module keeps between calls, remembers the
// host's window, and keeps the modeless order lists alive until the module is released.

#include <QtCore/QPointer>
#include <memory>
#include <vector>

class QWidget;

namespace karvo {

class ListaDePedidos;

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The owner of the module's forms: a window that is never shown, so none of them is ever the
    // host's main window.
    QWidget* Dono() const { return dono_.get(); }

    // The host's window, given when the host binds its session.
    void SetHandle(QWidget* janelaDoHost) { host_ = janelaDoHost; }
    QWidget* Handle() const { return host_; }

    void GuardaListaNaoModal(std::unique_ptr<ListaDePedidos> lista);
    std::size_t ListasNaoModais() const { return listas_.size(); }
    void LiberaListasNaoModais();

private:
    std::unique_ptr<QWidget> dono_;
    QPointer<QWidget> host_;
    std::vector<std::unique_ptr<ListaDePedidos>> listas_;
};

extern TApplication* Application;

} // namespace karvo
