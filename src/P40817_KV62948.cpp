// The module's exported entry points. The bodies arrive with the shell.
extern "C" {
__attribute__((visibility("default"))) void DBSync(void*, void*, void*)
{
}
__attribute__((visibility("default"))) void LibExit()
{
}
__attribute__((visibility("default"))) void Ex_F_DigitacaoPedido(void*, bool)
{
}
}
