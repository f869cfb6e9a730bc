// Office Open XML workbooks through libxlsxwriter, written to a temporary file that replaces the
// target only once it is complete. The temporary file is created afresh under a random name, readable
// by the user alone, so that nothing planted beside the target can redirect the writing; a workbook that
// replaces a file takes that file's mode.

#include "platform/print/planilha.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace karvo {

namespace {

class Xlsx : public Planilha {
public:
    Xlsx(const QString& caminho, const QString& folha)
        : caminho_(caminho)
        , temp_(QDir(QFileInfo(caminho).absolutePath())
                    .filePath(QStringLiteral(".") + QFileInfo(caminho).fileName() + QStringLiteral(".XXXXXX")))
    {
        // Created exclusively (mode 0600); libxlsxwriter writes into this very file when the workbook closes.
        if (!temp_.open())
            falha(temp_.errorString());
        temp_.close();
        tempNativo_ = QFile::encodeName(temp_.fileName());
        lxw_workbook_options op{};
        op.constant_memory = LXW_TRUE; // rows stream to disk: memory stays flat for any size
        wb_ = workbook_new_opt(tempNativo_.constData(), &op);
        if (!wb_)
            falha(QStringLiteral("não foi possível criar a planilha"));
        const QByteArray nome = folha.left(31).toUtf8();
        ws_ = workbook_add_worksheet(wb_, nome.constData());
        data_ = workbook_add_format(wb_);
        format_set_num_format(data_, "dd/mm/yyyy");
        dataHora_ = workbook_add_format(wb_);
        format_set_num_format(dataHora_, "dd/mm/yyyy hh:mm:ss");
    }

    ~Xlsx() override
    {
        if (wb_) {
            // Not closed: drop what was written (the temporary file removes itself).
            workbook_close(wb_);
        }
    }

    void largura(int coluna, double caracteres) override
    {
        worksheet_set_column(ws_, static_cast<lxw_col_t>(coluna), static_cast<lxw_col_t>(coluna), caracteres, nullptr);
    }

    void linha(int numero, const std::vector<CelulaPlanilha>& celulas) override
    {
        const auto r = static_cast<lxw_row_t>(numero);
        for (std::size_t c = 0; c < celulas.size(); ++c) {
            const CelulaPlanilha& x = celulas[c];
            const auto col = static_cast<lxw_col_t>(c);
            lxw_error e = LXW_NO_ERROR;
            switch (x.tipo) {
            case CelulaPlanilha::Vazia:
                break;
            case CelulaPlanilha::Numero:
                e = worksheet_write_number(ws_, r, col, x.numero, nullptr);
                break;
            case CelulaPlanilha::Texto: {
                const QByteArray t = x.texto.toUtf8();
                e = worksheet_write_string(ws_, r, col, t.constData(), nullptr);
                break;
            }
            case CelulaPlanilha::Data:
            case CelulaPlanilha::DataHora:
                if (x.data.isValid())
                    e = worksheet_write_number(
                        ws_, r, col, SerialPlanilha(x.data), x.tipo == CelulaPlanilha::Data ? data_ : dataHora_);
                break;
            }
            if (e != LXW_NO_ERROR)
                falha(QString::fromUtf8(lxw_strerror(e)));
        }
    }

    void fecha() override
    {
        lxw_workbook* wb = wb_;
        wb_ = nullptr;
        const lxw_error e = workbook_close(wb);
        if (e != LXW_NO_ERROR)
            falha(QString::fromUtf8(lxw_strerror(e)));
        const QByteArray destino = QFile::encodeName(caminho_);
        if (const int fd = ::open(tempNativo_.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW); fd >= 0) {
            ModoDoArquivoSubstituido(destino, fd);
            ::close(fd);
        }
        std::error_code ec;
        std::filesystem::rename(tempNativo_.constData(), destino.constData(), ec);
        if (ec)
            falha(QString::fromStdString(ec.message()));
        temp_.setAutoRemove(false);
    }

private:
    [[noreturn]] void falha(const QString& motivo) { FalhaAoGravar(caminho_, motivo); }

    QString caminho_;
    QTemporaryFile temp_;
    QByteArray tempNativo_;
    lxw_workbook* wb_ = nullptr;
    lxw_worksheet* ws_ = nullptr;
    lxw_format* data_ = nullptr;
    lxw_format* dataHora_ = nullptr;
};

} // namespace

std::unique_ptr<Planilha> CriaXlsx(const QString& caminho, const QString& folha)
{
    return std::make_unique<Xlsx>(caminho, folha);
}

} // namespace karvo
