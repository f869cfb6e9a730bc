#include "payments/boleto/relogio.h"

namespace karvo::cobranca {
namespace {
std::function<QDateTime()>& relogio()
{
    static std::function<QDateTime()> r = [] { return QDateTime::currentDateTime(); };
    return r;
}
} // namespace

QDateTime Agora()
{
    return relogio()();
}

RelogioFixo::RelogioFixo(QDateTime momento)
    : anterior_(relogio())
{
    relogio() = [momento] { return momento; };
}

RelogioFixo::~RelogioFixo()
{
    relogio() = anterior_;
}

} // namespace karvo::cobranca
