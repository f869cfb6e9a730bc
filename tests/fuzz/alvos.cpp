/*
 * Maps each target's name to its function and holds what the targets share. A runner calls
 * PreparaAmbiente before the first input, finds its target with BuscaAlvo and then feeds it bytes.
 * A target that needs a file gets one from ArquivoCom, and a broken contract ends the process in
 * Quebra.
 */
#include "alvos.h"
#include "contrato.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace karvo::fuzz {

namespace {

// Names must be unique, since BuscaAlvo returns the first match; a target declared in alvos.h but
// absent here cannot be found.
constexpr std::array kAlvos{
    AlvoNomeado{"retorno_cnab400", FuzzRetornoCnab400},
    AlvoNomeado{"retorno_cnab240", FuzzRetornoCnab240},
    AlvoNomeado{"resposta_cadastro", FuzzRespostaCadastro},
    AlvoNomeado{"caminhada_cadastros", FuzzCaminhadaCadastros},
    AlvoNomeado{"resposta_cep", FuzzRespostaCep},
    AlvoNomeado{"checkout_token", FuzzCheckoutToken},
    AlvoNomeado{"checkout_link", FuzzCheckoutLink},
    AlvoNomeado{"checkout_pagamento_link", FuzzCheckoutPagamentoLink},
    AlvoNomeado{"checkout_pagamento_pedido", FuzzCheckoutPagamentoPedido},
    AlvoNomeado{"checkout_transacao", FuzzCheckoutTransacao},
    AlvoNomeado{"checkout_erro", FuzzCheckoutErro},
    AlvoNomeado{"pix_token", FuzzPixToken},
    AlvoNomeado{"pix_cobranca", FuzzPixCobranca},
    AlvoNomeado{"pix_cobranca_vencimento", FuzzPixCobrancaVencimento},
    AlvoNomeado{"pix_location", FuzzPixLocation},
    AlvoNomeado{"pix_problema", FuzzPixProblema},
    AlvoNomeado{"brcode", FuzzBrCode},
    AlvoNomeado{"http_resposta", FuzzHttpResposta},
    AlvoNomeado{"http_corpo", FuzzHttpCorpo},
    AlvoNomeado{"sessao_dbsync", FuzzSessaoDbSync},
    AlvoNomeado{"traducao_grade", FuzzTraducaoGrade},
};

} // namespace

std::span<const AlvoNomeado> Alvos()
{
    return kAlvos;
}

const AlvoNomeado* BuscaAlvo(std::string_view nome)
{
    for (const AlvoNomeado& a : kAlvos)
        if (nome == a.nome)
            return &a;
    return nullptr;
}

void PreparaAmbiente()
{
    // Qt allows one application object per process, so a repeated call does nothing.
    if (QCoreApplication::instance())
        return;
    // Must come before the constructor below, which loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so they are static to outlive this call.
    static int argc = 1;
    static char nome[] = "karvo_fuzz";
    static char* argv[] = {nome, nullptr};
    new QGuiApplication(argc, argv);
}

void Quebra(const char* alvo, const QString& motivo)
{
    std::fprintf(stderr, "\n%s: contrato quebrado: %s\n", alvo, motivo.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

QString ArquivoCom(const QByteArray& conteudo, const char* nome)
{
    // tmpfs when the machine has one: the fuzzer writes a file for each input. A campaign names its own
    // folder in KARVO_FUZZ_PASTA and removes it at the end, with what crashed children left in it.
    static QTemporaryDir pasta([] {
        QString base = qEnvironmentVariable("KARVO_FUZZ_PASTA");
        if (base.isEmpty())
            base = QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        // QTemporaryDir replaces the XXXXXX with random letters, so fuzzers running side by side
        // do not share a folder.
        return QDir(base).filePath(QStringLiteral("karvo_fuzz_XXXXXX"));
    }());
    const QString caminho = pasta.filePath(QString::fromLatin1(nome));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(conteudo) != conteudo.size())
        Quebra(nome, QStringLiteral("não foi possível gravar %1").arg(caminho));
    // The same nome gives the same path, so the next input overwrites this one; arquivo closes on
    // return, flushing its buffer before the caller opens the path.
    return caminho;
}

} // namespace karvo::fuzz
