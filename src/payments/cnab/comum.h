#pragma once
// What the remittance and return layouts of every bank share: code tables and a few field texts.

#include "payments/boleto/cobranca.h"

#include <optional>
#include <span>

namespace karvo::cobranca {

// A remittance command and the code a layout writes for it.
struct CodigoRemessa {
    TTipoOcorrencia tipo;
    const char16_t* codigo;
};
// A return code range and the occurrence it means.
struct FaixaRetorno {
    int de, ate;
    TTipoOcorrencia tipo;
};
struct CodigoEspecie {
    TEspecieDocumento especie;
    const char16_t* codigo;
};
struct EspecieLida {
    int codigo;
    TEspecieDocumento especie;
};

std::optional<QString> CodigoDaOcorrencia(std::span<const CodigoRemessa> tabela, TTipoOcorrencia tipo);
TTipoOcorrencia OcorrenciaDoCodigo(std::span<const FaixaRetorno> tabela, std::int64_t codigo);
QString CodigoDaEspecie(std::span<const CodigoEspecie> tabela, TEspecieDocumento especie);
TEspecieDocumento EspecieDoCodigo(std::span<const EspecieLida> tabela, std::int64_t codigo);

[[noreturn]] void OcorrenciaInvalida(const TTitulo& t);

// "01", "02", "03" for person, company, other.
QString Inscricao2(TTipoInscricao tipo);
TTipoInscricao InscricaoLida(const QString& codigo, const QString& fisica, const QString& juridica);
QString EnderecoCompleto(const TEndereco& e);
QString CepArquivo(const TEndereco& e);
QString EstadoArquivo(const TEndereco& e);
// The instruction lines as one text, each line break written as blanks.
QString InstrucoesEmLinha(const QStringList& linhas);

[[noreturn]] void RetornoVazio();
// A return whose records are not all `tamanho` characters long, or whose last record is not the
// file trailer, was cut or is not a return at all; it raises rather than lose the last titles. Blank
// lines are no records and are not counted.
void ConfereRetornoInteiro(const QStringList& retorno, int tamanho, const QString& nomeArquivo, int posicaoTipoTrailer);

} // namespace karvo::cobranca
