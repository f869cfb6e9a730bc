/*
 * Prints a document in one pass over a row source, with the row reading and the observation style
 * supplied as objects. PassoUnico::imprime prints items and breaks sheets when the invoice changes
 * or the lines run out; then the observation closes the list with a rule and prints itself,
 * calling back for further breaks. All of them move the same sheet, whose current line and last
 * item line decide where the next text and the continuation marks go. Each break prints the page
 * block first, so sums, references and invoice must still be those of the sheet being closed.
 */
#include "certificates/passo_unico.h"

#include "platform/data/query.h"
#include "platform/values/text.h"
#include "shell/texto.h"

namespace karvo::certificados {

void ItensDoRelatorio::primeiro()
{
    f_.Q_Relatorio->First();
}

bool ItensDoRelatorio::fim() const
{
    return f_.Q_Relatorio->Eof();
}

void ItensDoRelatorio::proximo()
{
    f_.Q_Relatorio->Next();
    VerificaConsignatarioDestinoDiversos(f_);
}

QString ItensDoRelatorio::descricao() const
{
    return Texto(f_.Q_Relatorio, "DESCRICAO");
}

double ItensDoRelatorio::peso() const
{
    return Numero(f_.Q_Relatorio, "PESO");
}

double ItensDoRelatorio::quantidade() const
{
    return Numero(f_.Q_Relatorio, quantidade_);
}

QString ItensDoRelatorio::natureza() const
{
    return Texto(f_.Q_Relatorio, natureza_);
}

QString ItensDoRelatorio::nota() const
{
    return Texto(f_.Q_Relatorio, "NOTAS");
}

// Parameters, row source, observation and block fields are held by reference or span, so the
// caller must keep them alive until printing ends.
PassoUnico::PassoUnico(TRDprint& rd, const ParametrosPassoUnico& parametros, FonteItens& fonte, Observacao& observacao,
    std::span<const Campo> bloco)
    : p(parametros)
    , itens(fonte)
    , folha(rd, parametros.primeiraLinha, parametros.linhas)
    , observacao_(observacao)
    , bloco_(bloco)
{
}

void PassoUnico::imprime()
{
    itens.primeiro();
    nota = itens.nota();
    observacao_.novaNota(*this);
    while (!itens.fim()) {
        // Compares with the previous invoice only, so the rows must come grouped: an invoice that
        // returns later starts another sheet.
        if (p.quebraPorNota && itens.nota() != nota) {
            // `nota` changes only after the break, because the block receives it as the invoice
            // being closed. The hook then sees the new one. It does not run for the first invoice,
            // whose references must be set before imprime().
            quebra(Ocasiao::QuebraNota);
            nota = itens.nota();
            if (aoMudarNota)
                aoMudarNota(*this);
            observacao_.novaNota(*this);
        }
        if (cheia())
            quebra(Ocasiao::QuebraItens);
        item();
    }
    observacao_.fecha(*this);
    observacao_.imprime(*this);
    if (p.colunaTemperatura > 0)
        folha.imprime(p.colunaTemperatura, campo::TemperaturaRotulada(base));
    imprimeBloco(Ocasiao::Final);
}

void PassoUnico::item()
{
    const LinhaItem& c = p.item;
    auto coloca = [this](const ColunaItem& col, const QString& texto) {
        if (col.operacao == Operacao::Imp)
            folha.rd.Imp(folha.linha, col.coluna, texto);
        else
            folha.imprime(col.coluna, texto);
    };
    const double peso = itens.peso();
    const double quantidade = itens.quantidade();
    const QString descricao = itens.descricao();
    coloca(c.descricao, c.cortaDescricao > 0 ? descricao.left(c.cortaDescricao) : descricao);
    coloca(c.peso, Peso(peso, c.peso.largura));
    coloca(c.quantidade, Quantidade(quantidade, c.quantidade.largura));
    coloca(c.natureza, itens.natureza());
    folha.soma(peso, quantidade);
    folha.ultimaLinhaItem = folha.linha;
    ++folha.linha;
    // The observation's hook runs with the source still on the printed row and the sheet already
    // on the next line.
    observacao_.aposItem(*this);
    itens.proximo();
}

void PassoUnico::quebra(Ocasiao ocasiao)
{
    imprimeBloco(ocasiao);
    // An invoice break gets no mark, since the next sheet does not continue the same invoice.
    if (ocasiao != Ocasiao::QuebraNota && p.continuacao != Continuacao::Nenhuma) {
        int linha = folha.ultimaLinhaItem;
        if (p.continuacao == Continuacao::LinhaSeguinte)
            linha = folha.ultimaLinhaItem + 1;
        else if (p.continuacao == Continuacao::LinhaAtual)
            linha = folha.linha;
        const QString marca = QStringLiteral("CONTINUA...");
        if (p.operacaoContinua == Operacao::Imp)
            folha.rd.Imp(linha, p.colunaContinua, marca);
        else
            folha.rd.ImpF(linha, p.colunaContinua, marca, comp17);
    }
    folha.novaPagina();
}

void PassoUnico::imprimeBloco(Ocasiao ocasiao)
{
    // Works on a copy, so `base` stays as the caller set it; the five fields assigned below
    // override whatever it held.
    Bloco b = base;
    b.ref = &ref;
    b.peso = folha.peso;
    b.quantidade = folha.quantidade;
    b.ocasiao = ocasiao;
    b.notaFechada = nota;
    Imprime(folha.rd, bloco_, b);
}

void PassoUnico::regua()
{
    const QString asteriscos = ReplicaCaractere(QLatin1Char('*'), p.asteriscos);
    if (p.operacaoRegua == Operacao::Imp)
        folha.rd.Imp(folha.linha, p.colunaRegua, asteriscos);
    else
        folha.imprime(p.colunaRegua, asteriscos, p.fonteRegua);
    ++folha.linha;
}

void ImprimeLinhaPreenchida(Folha& folha, int coluna, QString& texto)
{
    // A remainder of 40 characters gets 86 fillers, and an empty text gives a full line of them.
    // Filling up to 126 also makes the removal below leave the text empty.
    if (texto.size() < 126)
        texto += ReplicaTexto(QStringLiteral("X"), 126 - int(texto.size()));
    folha.imprime(coluna, RemoveQuebraLinha(Trim(texto.left(126))));
    texto.remove(0, 126);
    ++folha.linha;
}

void Observacao::fecha(PassoUnico& p)
{
    // A full sheet with nothing to follow ends without a rule. If lines follow, the break comes
    // first, and a sheet without lines gets no rule either.
    if (!segue(p) && p.cheia())
        return;
    if (p.cheia())
        p.quebra(Ocasiao::QuebraRegua);
    if (!p.folha.vazia())
        p.regua();
}

void ObservacaoPedacos::linha(PassoUnico& p, const QString& pedaco)
{
    if (p.cheia())
        p.quebra(Ocasiao::QuebraObservacao);
    const QString texto = RemoveQuebraLinha(Trim(pedaco));
    if (operacao_ == Operacao::Imp)
        p.folha.rd.Imp(p.folha.linha, coluna_, texto);
    else
        p.folha.imprime(coluna_, texto);
    ++p.folha.linha;
}

void ObservacaoPedacos::imprime(PassoUnico& p)
{
    if (fixos_ > 0) {
        // Chunks cut from the text as it stands; a chunk prints when the trimmed text reaches it.
        const qsizetype n = Length(Trim(texto_));
        // With width 126 and three chunks, 200 characters print two: the second needs more than
        // 126 and the third more than 252. Text beyond the last chunk is not printed.
        for (int k = 0; k < fixos_; ++k)
            if (k == 0 ? n >= 1 : n > qsizetype(largura_) * k)
                linha(p, Copy(texto_, 1 + qsizetype(largura_) * k, largura_));
        return;
    }
    // Every character is printed, a last one alone included.
    QString resto = texto_;
    // The width must be positive, or the remainder would never shrink. The loop stops once only
    // blanks are left.
    while (!Trim(resto).isEmpty()) {
        linha(p, resto.left(largura_));
        resto.remove(0, largura_);
    }
}

// fecha() asks this before imprime() adds the filler, so the answer rests on the memo as it stood.
bool ObservacaoLinhasMemo::segue(const PassoUnico&) const
{
    return !LinhasDoMemo(memo_).isEmpty();
}

void ObservacaoLinhasMemo::imprime(PassoUnico& p)
{
    // Filler and line limit are written back to the memo itself and remain after printing. "abc"
    // with three repetitions becomes "abc X X X", and the lines are split only after that.
    if (e_.preenchimentos > 0 && (e_.preencheVazio || !memo_.Text.isEmpty()))
        memo_.Text = Trim(memo_.Text) + ReplicaTexto(QStringLiteral(" X"), e_.preenchimentos);
    if (e_.maximoLinhas > 0)
        MantemLinhasDoMemo(memo_, e_.maximoLinhas);
    const QStringList linhas = LinhasDoMemo(memo_);
    // The limit can differ from the item lines: with 20 item lines and a limit of 25, the
    // observation may use five lines more, so cheia() would break too early.
    const int limite = e_.linhasPagina > 0 ? e_.linhasPagina : p.p.linhas;
    qsizetype posicao = 1;
    for (int i = 0; i < linhas.size(); ++i) {
        if (p.folha.usadas() >= limite)
            p.quebra(Ocasiao::QuebraObservacao);
        if (i == 0 || p.folha.vazia())
            p.folha.imprime(e_.colunaRotulo, QStringLiteral("OBS:"), e_.fonteRotulo);
        QString texto;
        if (e_.pedacosDoTexto) {
            // The position runs 1, 127, 253, 379, 505, so at most five chunks print. The number of
            // memo lines still sets the number of passes, and a pass without text only advances
            // the line.
            if (posicao < 631)
                texto = RemoveQuebraLinha(Trim(Copy(memo_.Text, posicao, 126)));
            posicao += 126;
        } else {
            texto = QLatin1Char(' ')
                + (e_.justifica > 0 ? JustificaTexto(linhas[i], e_.justifica) : linhas[i].left(e_.corta));
        }
        if (!texto.isEmpty())
            p.folha.imprime(e_.colunaTexto, texto, e_.fonteTexto);
        ++p.folha.linha;
    }
}

} // namespace karvo::certificados
