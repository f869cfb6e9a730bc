#pragma once
// A list of text lines that reports its changes, the shape of SQL texts and memo lines.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

namespace karvo {

class TStrings {
public:
    TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    int Count() const { return static_cast<int>(linhas_.size()); }
    const QString& operator[](int i) const; // raises EDatabaseError out of range
    void Set(int i, const QString& linha);
    void Add(const QString& linha);
    void Insert(int i, const QString& linha);
    void Delete(int i);
    void Clear();
    int IndexOf(const QString& linha) const; // exact match, -1 when absent

    // The lines joined by CR LF, each followed by one (as a memo gives them).
    QString Text() const;
    // Splits on CR LF, LF or CR.
    void SetText(const QString& texto);
    const QStringList& Lines() const { return linhas_; }
    void Assign(const QStringList& linhas);

    // Changes inside an update report once, at the outermost EndUpdate.
    void BeginUpdate() { ++atualizando_; }
    void EndUpdate();

    std::function<void()> OnChange;

private:
    void mudou();
    QStringList linhas_;
    int atualizando_ = 0;
    bool pendente_ = false;
};

} // namespace karvo
