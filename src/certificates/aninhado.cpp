/*
 * Prints one document in a single pass over Q_Relatorio: reference texts first, then item lines,
 * observation rows, asterisk filler and the closing block. The sheet cursor carries the next line
 * and the page sums from step to step. Items and observation rows check for a full page before
 * they print, and a break prints the page block, marks the continuation and only then starts a new
 * sheet.
 */
#include "certificates/aninhado.h"

#include "certificates/lotes.h"
#include "platform/data/query.h"
#include "platform/values/text.h"
#include "shell/texto.h"

namespace karvo::certificados {
namespace {

class Aninhado {
public:
    Aninhado(Form& form, const LayoutAninhado& layout, bool comestivel)
        : f(form)
        , L(layout)
        , comestivel_(comestivel)
        , folha(*form.RDprint1, layout.primeiraLinha, layout.linhasItens)
    {
    }

    // An empty report still yields a page: the item loop is skipped, while observation, asterisks
    // and final block print.
    void imprime()
    {
        TQuery* q = f.Q_Relatorio;
        q->First();
        referencias();
        if (!q->IsEmpty())
            MarcaLotesEntradaPedidos(f, TipoDocumentoCertificado(f), L.tag6111);

        const int fimItens = L.primeiraLinha + L.linhasItens;
        while (!q->Eof()) {
            if (folha.linha >= fimItens)
                fecha(Ocasiao::QuebraItens);
            item();
        }

        const int fimObservacao = L.primeiraLinha + L.linhasObservacao;
        QString observacao = textoObservacao();
        // With largura 80, a text of 100 characters gives one full row, then 20 characters and 60
        // asterisks. largura must be above zero, or the text would never get shorter.
        while (!observacao.isEmpty()) {
            if (folha.linha >= fimObservacao)
                fecha(Ocasiao::QuebraObservacao);
            QString linha = observacao.left(L.largura);
            observacao.remove(0, linha.size());
            linha += ReplicaCaractere(QLatin1Char('*'), L.largura - int(linha.size()));
            folha.imprime(L.itens.descricao, linha);
            ++folha.linha;
        }
        for (; folha.linha < fimObservacao; ++folha.linha)
            folha.imprime(L.itens.descricao, ReplicaCaractere(QLatin1Char('*'), L.largura));
        bloco(Ocasiao::Final);
    }

private:
    void referencias()
    {
        TQuery* q = f.Q_Relatorio;
        const QString consignatario = Texto(q, "CONSIGNATARIO");
        ref.destino = Texto(q, "DESTINO");
        // Remetente and embarcador stay empty in this mode.
        if (L.primeiraLinhaApenas) {
            ref.consignatario = consignatario;
            ref.emissao = Hoje();
            return;
        }
        ref.consignatario = Preferido(f.edit_consignatario, consignatario);
        // The cut also shortens a typed consignee.
        if (L.cortaConsignatario > 0)
            ref.consignatario = ref.consignatario.left(L.cortaConsignatario);
        ref.remetente = Preferido(f.edit_remetente, Texto(q, "REMETENTE"));
        ref.embarcador = Preferido(f.edit_embarcador, Texto(q, "EMBARCADOR"));
        ref.emissao = f.edit_data_emissao.Value() > 0 ? f.edit_data_emissao : Hoje();
    }

    void item()
    {
        ImprimeLinhaItem(folha, f.Q_Relatorio, L.itens, 0);
        if (L.validade && f.CheckBox1) {
            const QString validade = Trim(Texto(f.Q_Relatorio, "producao_validade_produto"));
            if (!validade.isEmpty()) {
                ++folha.linha;
                folha.imprime(
                    L.itens.descricao, validade + ReplicaCaractere(QLatin1Char('*'), L.largura - int(validade.size())));
            }
        }
        // The item loop has no Next of its own and relies on this step to move the report on.
        AvancaLinhaItem(f, folha, ref);
    }

    QString textoObservacao() const
    {
        QStringList partes;
        if (L.tresFontes)
            partes << Trim(f.edObsGeral) << Trim(f.Memo1.Text) << Trim(f.DBMemo1);
        else
            partes << Trim(f.Memo1.Text);
        const QString texto = TextoEmUmaLinha(partes.join(L.separaFontes ? QStringLiteral(" ") : QString()));
        // Blank sources give an empty result, so no row holding just the "OBS: " label is printed.
        return Trim(texto).isEmpty() ? QString() : QStringLiteral("OBS: ") + texto;
    }

    void fecha(Ocasiao ocasiao)
    {
        // The block must come before novaPagina, which zeroes the weight and quantity it prints.
        bloco(ocasiao);
        int linha = L.linhaContinua;
        if (linha == 0)
            linha = L.continuaNaUltimaLinhaItem && ocasiao == Ocasiao::QuebraItens ? folha.linha - 1 : folha.linha;
        folha.rd.ImpF(linha, L.colunaContinua, QStringLiteral("CONTINUA..."), comp17);
        folha.novaPagina();
    }

    void bloco(Ocasiao ocasiao)
    {
        // Called for each block, but sifs_ lives as long as the print, so the query is reopened
        // just once.
        if (L.reabreSif)
            sifs_.numeros(f.Q_SIF);
        Bloco b;
        b.f = &f;
        b.ref = &ref;
        b.peso = folha.peso;
        b.quantidade = folha.quantidade;
        b.ocasiao = ocasiao;
        b.comestivel = comestivel_;
        b.metodoC = MetodoC();
        Imprime(folha.rd, L.bloco, b);
    }

    Form& f;
    const LayoutAninhado& L;
    bool comestivel_;
    Folha folha;
    Referencias ref;
    SifsDaImpressao sifs_;
};

} // namespace

void ImprimeAninhado(Form& f, const LayoutAninhado& layout, bool comestivel)
{
    Aninhado(f, layout, comestivel).imprime();
}

} // namespace karvo::certificados
