// Dataset behaviour over rows in memory: events, editing, navigation and cached updates.
#include "platform/data/colunas.h"
#include "platform/data/dataset.h"

#include <gtest/gtest.h>

#include <string>

using namespace karvo;

namespace {

// Rows given by the test; writes are logged and may be made to fail. They are kept as a reader of a
// large result keeps them (by column) or one by one, as the running test asks.
class Memoria : public TDataSet {
public:
    Memoria()
        : TDataSet(QStringLiteral("Q_Teste"))
    {
    }
    // The order matters: each row in linhas follows it, and AplicaRegistro reads the name at index
    // 1.
    std::vector<Coluna> colunas{{"CODIGO", TFieldType::ftFloat, 0}, {"NOME", TFieldType::ftString, 40},
        {"PREÇO UNITÁRIO", TFieldType::ftFloat, 0}, {"DATA", TFieldType::ftDateTime, 0}};
    // The tests count on these gaps: Picanha has neither price nor date, and only Alcatra has a
    // date. The rows are copied when the dataset opens and posts never write back here, so closing
    // and reopening restores these values.
    std::vector<std::vector<QVariant>> linhas{
        {1.0, QStringLiteral("Alcatra"), 10.5, QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {2.0, QStringLiteral("Picanha"), QVariant(), QVariant()},
        {3.0, QStringLiteral("Cupim"), 7.25, QVariant()},
    };
    // One entry for each write that succeeded, such as "M Lagarto old=Alcatra" for a change or "I
    // Costela" for an insert.
    std::vector<std::string> escritas;
    bool falhar = false;
    // Returned by TemEscrita. When it is on and cached updates are off, Post calls AplicaRegistro
    // at once.
    bool escreveDireto = false;
    // Static because the test parameter is set in SetUp, before the test body creates its Memoria.
    static inline bool porColunas = false;

protected:
    // The columns are defined before any row is added. Both branches hand over the same cells, so
    // a test that passes in only one of them points to the way rows are kept.
    void AbreCursor() override
    {
        DefineColunas(colunas);
        if (porColunas) {
            auto lidas = std::make_unique<data::ColunasLidas>(static_cast<int>(colunas.size()), 0);
            for (auto& l : linhas) {
                for (std::size_t i = 0; i < l.size(); ++i)
                    lidas->adiciona(static_cast<int>(i), QVariant(l[i]));
                // Closes the row once it has received one cell for each column, in column order.
                lidas->fechaLinha();
            }
            // Ownership of the column store passes to the dataset. The return keeps the loop below
            // from adding the same rows a second time.
            AdicionaLinhasLidas(std::move(lidas));
            return;
        }
        for (auto& l : linhas) {
            // p points at the cells of the new row, one for each defined column, so a row in
            // linhas must not be longer than colunas.
            QVariant* p = NovaLinha();
            for (std::size_t i = 0; i < l.size(); ++i)
                p[i] = l[i];
        }
    }
    // Throws before logging, so a refused write leaves no entry in escritas. The new values are
    // read for deletes too, which is why a delete logs "D Cupim old=Cupim". Old values may be
    // null, and then the "old=" part is left out.
    void AplicaRegistro(TUpdateKind tipo, const QVariant* novos, const QVariant* antigos) override
    {
        if (falhar)
            throw EDatabaseError(QStringLiteral("ORA-00001: chave duplicada"));
        std::string t = tipo == TUpdateKind::ukModify ? "M" : tipo == TUpdateKind::ukInsert ? "I" : "D";
        t += " " + novos[1].toString().toStdString();
        if (antigos)
            t += " old=" + antigos[1].toString().toStdString();
        escritas.push_back(t);
    }
    bool TemEscrita() const override { return escreveDireto; }
};

// Records the order of the dataset's events.
struct Diario {
    std::vector<std::string> eventos;
    // Replaces any handlers the dataset already had. The new ones capture this, so the Diario must
    // stay alive and in place for as long as the dataset may fire events.
    void liga(TDataSet& ds)
    {
        // The outer lambda builds one handler for each name. The handler keeps only the pointer,
        // which is enough because the names are string literals.
        auto marca = [this](const char* nome) { return [this, nome](TDataSet&) { eventos.push_back(nome); }; };
        ds.BeforeOpen = marca("BeforeOpen");
        ds.AfterOpen = marca("AfterOpen");
        ds.BeforeClose = marca("BeforeClose");
        ds.AfterClose = marca("AfterClose");
        ds.BeforeInsert = marca("BeforeInsert");
        ds.AfterInsert = marca("AfterInsert");
        ds.OnNewRecord = marca("OnNewRecord");
        ds.BeforeEdit = marca("BeforeEdit");
        ds.AfterEdit = marca("AfterEdit");
        ds.BeforePost = marca("BeforePost");
        ds.AfterPost = marca("AfterPost");
        ds.BeforeCancel = marca("BeforeCancel");
        ds.AfterCancel = marca("AfterCancel");
        ds.BeforeDelete = marca("BeforeDelete");
        ds.AfterDelete = marca("AfterDelete");
        ds.BeforeScroll = marca("BeforeScroll");
        ds.AfterScroll = marca("AfterScroll");
    }
    // Returns the events since the last call and starts afresh, so each expectation covers one
    // action. The clear is needed because a moved-from vector is only promised to be valid, not
    // empty.
    std::vector<std::string> tira()
    {
        auto r = std::move(eventos);
        eventos.clear();
        return r;
    }
};

using Eventos = std::vector<std::string>;

// Every behaviour holds whether the rows were kept one by one or by column.
class GuardaDasLinhas : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { Memoria::porColunas = GetParam(); }
    // The flag is static and outlives the test, so it is put back for whatever runs next in the
    // same process.
    void TearDown() override { Memoria::porColunas = false; }
};
// Two empty classes, because googletest names a TEST_P suite after its fixture class; the
// behaviour is all in the base.
class DataSet : public GuardaDasLinhas { };
class CachedUpdates : public GuardaDasLinhas { };

// Gives readable names such as Linhas/DataSet.FilterExpressions/PorColunas. The names must be
// unique within the suite and use only characters googletest accepts.
std::string NomeDaGuarda(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "PorColunas" : "EmLinhas";
}

} // namespace

// Bool() yields false and true, so each TEST_P of the suite runs once per way of keeping rows.
INSTANTIATE_TEST_SUITE_P(Linhas, DataSet, ::testing::Bool(), NomeDaGuarda);
INSTANTIATE_TEST_SUITE_P(Linhas, CachedUpdates, ::testing::Bool(), NomeDaGuarda);

TEST_P(DataSet, EventsFireInOrder)
{
    Memoria q;
    Diario log;
    log.liga(q);
    q.Open();
    EXPECT_EQ(log.tira(), (Eventos{"BeforeOpen", "AfterOpen", "AfterScroll"}));
    q.Edit();
    q.Post(); // nothing changed: both post events still fire
    EXPECT_EQ(log.tira(), (Eventos{"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost"}));
    // BeforeScroll comes after BeforeInsert, and OnNewRecord fires before AfterInsert, while the
    // record is still being set up.
    q.Insert();
    EXPECT_EQ(log.tira(), (Eventos{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}));
    // Cancelling an insert puts the cursor back on a stored row, hence an AfterScroll without a
    // BeforeScroll.
    q.Cancel();
    EXPECT_EQ(log.tira(), (Eventos{"BeforeCancel", "AfterCancel", "AfterScroll"}));
    q.Next();
    EXPECT_EQ(log.tira(), (Eventos{"BeforeScroll", "AfterScroll"}));
    q.Delete();
    EXPECT_EQ(log.tira(), (Eventos{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
    q.Close();
    EXPECT_EQ(log.tira(), (Eventos{"BeforeClose", "AfterClose"}));
}

TEST_P(DataSet, NullAndEmptyReadAsZeroOrEmptyTextClosedOrUnknownRaise)
{
    Memoria q;
    EXPECT_THROW(q.FieldByName("CODIGO"), EDatabaseError);
    q.Open();
    // The field follows the cursor. This same reference reads 10.5 on the first row, null after
    // Next, and raises once the dataset is closed.
    TField& preco = q.FieldByName("preço unitário"); // case and accents
    EXPECT_DOUBLE_EQ(preco.AsFloat(), 10.5);
    EXPECT_EQ(preco.AsString(), QStringLiteral("10,5"));
    // The cut at ten characters leaves "05/03/2024": a date at midnight is shown without its time.
    EXPECT_EQ(q.FieldByName("data").AsString(), QStringLiteral("05/03/2024 00:00:00").left(10));
    q.Next();
    EXPECT_TRUE(preco.IsNull());
    // Zero is also a legitimate value, so only IsNull or an invalid Value tells a null from a
    // stored 0.
    EXPECT_EQ(preco.AsFloat(), 0);
    EXPECT_EQ(preco.AsInteger(), 0);
    EXPECT_EQ(preco.AsString(), QString());
    EXPECT_FALSE(preco.Value().isValid());
    EXPECT_EQ(q.FieldByName("DATA").AsDateTime().Value(), 0);
    EXPECT_THROW(q.FieldByName("NAO_EXISTE"), EDatabaseError);
    EXPECT_EQ(q.FindField("NAO_EXISTE"), nullptr);
    q.Close();
    EXPECT_THROW(preco.AsString(), EDatabaseError);

    // An open dataset without rows still has its fields, and they read like nulls instead of
    // raising as they do when it is closed.
    Memoria vazio;
    vazio.linhas.clear();
    vazio.Open();
    EXPECT_TRUE(vazio.IsEmpty());
    EXPECT_TRUE(vazio.Eof());
    EXPECT_EQ(vazio.FieldByName("NOME").AsString(), QString());
    EXPECT_EQ(vazio.FieldByName("CODIGO").AsInteger(), 0);
}

TEST_P(DataSet, CursorStaysOnTheLastRowAtTheEnd)
{
    Memoria q;
    q.Open();
    std::vector<int> vistos;
    // The Next that follows row 3 sets Eof without moving, so the loop sees each row once and the
    // cursor ends on Cupim.
    for (q.First(); !q.Eof(); q.Next())
        vistos.push_back(q.FieldByName("CODIGO").AsInteger());
    EXPECT_EQ(vistos, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(q.FieldByName("NOME").AsString(), QStringLiteral("Cupim"));
    EXPECT_EQ(q.RecNo(), 3);
    // The first two calls go from row 3 to row 1; the third has nowhere to go and sets Bof.
    q.Prior();
    q.Prior();
    q.Prior();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 1);
    // "pic" finds "Picanha" only with both options: one ignores the capital, the other accepts the
    // beginning of the value.
    EXPECT_TRUE(q.Locate("nome", QStringLiteral("pic"), {.CaseInsensitive = true, .PartialKey = true}));
    EXPECT_EQ(q.RecNo(), 2);
    // A search that finds nothing leaves the cursor where it was.
    EXPECT_FALSE(q.Locate("CODIGO", 9));
    EXPECT_EQ(q.RecNo(), 2);
    // Lookup reads from row 3 without going there: the bookmark taken next still leads to Picanha,
    // row 2.
    EXPECT_EQ(q.Lookup("CODIGO", {3}, "NOME").toString(), QStringLiteral("Cupim"));
    TBookmark marca = q.GetBookmark();
    q.Last();
    q.GotoBookmark(marca);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), QStringLiteral("Picanha"));
    q.Delete();
    EXPECT_FALSE(q.BookmarkValid(marca));
}

TEST_P(DataSet, EditingRulesAndAborts)
{
    Memoria q;
    q.Open();
    EXPECT_THROW(q.FieldByName("NOME").SetAsString("x"), EDatabaseError); // not editing
    q.Edit();
    // Text is read in Brazilian format: the dot groups thousands and the comma starts the
    // decimals, giving 1234.5.
    q.FieldByName("PREÇO UNITÁRIO").SetAsString(QStringLiteral("1.234,5"));
    EXPECT_DOUBLE_EQ(q.FieldByName("PREÇO UNITÁRIO").AsFloat(), 1234.5);
    q.FieldByName("NOME").SetAsString(QString()); // empty text is null
    EXPECT_TRUE(q.FieldByName("NOME").IsNull());
    q.FieldByName("CODIGO").ReadOnly = true;
    EXPECT_THROW(q.FieldByName("CODIGO").SetAsFloat(5), EDatabaseError);
    // The name was set to null above, but the old value stays available while the edit is open.
    EXPECT_EQ(q.FieldByName("NOME").OldValue().toString(), QStringLiteral("Alcatra"));

    // An abort in BeforePost keeps the edit and what was typed.
    q.BeforePost = [](TDataSet&) { Abort(); };
    EXPECT_THROW(q.Post(), EAbort);
    EXPECT_EQ(q.State(), TDataSetState::dsEdit);
    EXPECT_DOUBLE_EQ(q.FieldByName("PREÇO UNITÁRIO").AsFloat(), 1234.5);
    // Removes the aborting handler; with it in place no later Post could succeed.
    q.BeforePost = nullptr;

    // Close drops the edit and never posts it.
    bool postou = false;
    q.BeforePost = [&](TDataSet&) { postou = true; };
    q.Close();
    EXPECT_FALSE(postou);
    q.Open();
    EXPECT_DOUBLE_EQ(q.FieldByName("PREÇO UNITÁRIO").AsFloat(), 10.5);

    // Moving posts a changed record.
    q.Edit();
    q.FieldByName("NOME").SetAsString(QStringLiteral("Maminha"));
    // Next finds the record changed and posts it before moving, which runs the BeforePost handler
    // set above and turns postou true.
    q.Next();
    EXPECT_TRUE(postou);
    q.First();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), QStringLiteral("Maminha"));

    // A refused new record is no record at all.
    q.OnNewRecord = [](TDataSet&) { Abort(); };
    // The abort comes while the new record is being prepared. The count stays at 3 and the dataset
    // returns to browsing, unlike an abort in BeforePost, which keeps the edit.
    EXPECT_THROW(q.Append(), EAbort);
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.State(), TDataSetState::dsBrowse);
}

TEST_P(DataSet, EditOnAnEmptyDataSetInserts)
{
    Memoria q;
    q.linhas.clear();
    q.Open();
    // There is no row to edit, so Edit starts an insert and the Post that follows adds the first
    // row.
    q.Edit();
    EXPECT_EQ(q.State(), TDataSetState::dsInsert);
    q.FieldByName("NOME").SetAsString(QStringLiteral("Fraldinha"));
    q.Post();
    EXPECT_EQ(q.RecordCount(), 1);
}

// ApplyUpdates writes the pending rows but leaves them pending; CommitUpdates then settles them.
// Between the two, a second apply has nothing new to write.
TEST_P(CachedUpdates, ApplyThenCommitInTwoPhases)
{
    Memoria q;
    q.SetCachedUpdates(true);
    q.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString(QStringLiteral("Alcatra Grill"));
    q.Post();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(q.UpdateStatus(), TUpdateStatus::usModified);
    EXPECT_EQ(q.FieldByName("NOME").OldValue().toString(), QStringLiteral("Alcatra"));
    q.ApplyUpdates();
    q.ApplyUpdates(); // applying twice writes once
    EXPECT_EQ(q.escritas, (std::vector<std::string>{"M Alcatra Grill old=Alcatra"}));
    EXPECT_TRUE(q.UpdatesPending()); // until committed
    // Old values are now the ones last applied.
    EXPECT_EQ(q.FieldByName("NOME").OldValue().toString(), QStringLiteral("Alcatra Grill"));
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());

    q.Edit();
    q.FieldByName("NOME").SetAsString(QStringLiteral("Alcatra Premium"));
    q.Post();
    q.Append();
    q.FieldByName("NOME").SetAsString(QStringLiteral("Costela"));
    q.Post();
    q.Append();
    q.FieldByName("NOME").SetAsString(QStringLiteral("Nunca gravado"));
    q.Post();
    q.Delete(); // an insert never applied vanishes without a write
    q.Locate("CODIGO", 3.0);
    q.Delete();
    // Drops the entry from the first round, so the comparison sees only the second apply.
    q.escritas.clear();
    q.ApplyUpdates();
    // Writes do not follow the order of the edits: Cupim was deleted after Costela was appended,
    // yet its delete goes first. The old value is "Alcatra Grill", the name last applied, not the
    // "Alcatra" first read.
    EXPECT_EQ(q.escritas,
        (std::vector<std::string>{"M Alcatra Premium old=Alcatra Grill", "D Cupim old=Cupim", "I Costela"}));
    q.CommitUpdates();
    // Three rows, plus Costela, less Cupim. The insert that was deleted before being applied
    // counts for nothing.
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST_P(CachedUpdates, AFailedApplyOrAnAbortAfterPostLeavesTheRowPending)
{
    Memoria q;
    q.SetCachedUpdates(true);
    q.Open();
    // AfterPost runs when the record is already posted, so an abort there raises to the caller but
    // undoes nothing: the dataset is browsing and the change is pending.
    q.AfterPost = [](TDataSet&) { Abort(); };
    q.Edit();
    q.FieldByName("NOME").SetAsString(QStringLiteral("Acém"));
    EXPECT_THROW(q.Post(), EAbort);
    EXPECT_EQ(q.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(q.UpdateStatus(), TUpdateStatus::usModified);
    q.AfterPost = nullptr;

    q.falhar = true;
    EXPECT_THROW(q.ApplyUpdates(), EDatabaseError);
    EXPECT_EQ(q.UpdateStatus(), TUpdateStatus::usModified);
    q.falhar = false;
    // The failed attempt did not move the old values forward, so the retry still writes
    // "old=Alcatra".
    q.ApplyUpdates();
    EXPECT_EQ(q.escritas, (std::vector<std::string>{"M Acém old=Alcatra"}));
}

// A posted insert the database does not hold is taken up again as the record being inserted: with its
// values, without the insert events, kept when the cursor moves on, gone when cancelled. A stored row is
// not an insert.
TEST_P(CachedUpdates, APendingInsertIsTakenUpAgainAsAnInsert)
{
    Memoria q;
    q.SetCachedUpdates(true);
    q.Open();
    q.Append();
    q.FieldByName("CODIGO").SetAsInteger(4);
    q.FieldByName("NOME").SetAsString(QStringLiteral("Fraldinha"));
    q.Post();
    Diario diario;
    // Linked only after the first Append and Post, so the log shows what RetomaInsercao itself
    // fires, which is nothing.
    diario.liga(q);
    ASSERT_TRUE(q.RetomaInsercao());
    EXPECT_EQ(q.State(), TDataSetState::dsInsert);
    EXPECT_TRUE(diario.tira().empty());
    EXPECT_EQ(q.FieldByName("NOME").AsString(), QStringLiteral("Fraldinha"));
    EXPECT_FALSE(q.RetomaInsercao()); // already inserting

    // Four rows: the resumed insert was posted with its values, not dropped by the move.
    q.First(); // leaving the row posts it
    EXPECT_EQ(q.RecordCount(), 4);
    q.Last();
    EXPECT_EQ(q.UpdateStatus(), TUpdateStatus::usInserted);
    ASSERT_TRUE(q.RetomaInsercao());
    // Cancelling a resumed insert removes the whole row, although it had been posted twice, and
    // leaves nothing to apply.
    q.Cancel();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_FALSE(q.UpdatesPending());

    q.First();
    EXPECT_FALSE(q.RetomaInsercao());
    EXPECT_EQ(q.State(), TDataSetState::dsBrowse);
    q.ApplyUpdates();
    EXPECT_TRUE(q.escritas.empty());
}

// Leaves one change, one delete and one insert pending, then cancels them together. Nothing was
// applied before, so the rows go back to how they were read.
TEST_P(CachedUpdates, CancelGoesBackToTheLastAppliedValues)
{
    Memoria q;
    q.SetCachedUpdates(true);
    q.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString(QStringLiteral("Patinho"));
    q.Post();
    q.Next();
    q.Delete();
    q.Append();
    q.FieldByName("NOME").SetAsString(QStringLiteral("Novo"));
    q.Post();
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.RecordCount(), 3);
    q.First();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), QStringLiteral("Alcatra"));
    q.Next();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), QStringLiteral("Picanha"));
    // Cached updates cannot be switched off while the dataset is open, even with nothing pending.
    EXPECT_THROW(q.SetCachedUpdates(false), EDatabaseError);
}

TEST_P(DataSet, WithoutCachedUpdatesAPostWritesAtOnceAndAFailureKeepsTheEdit)
{
    Memoria q;
    q.escreveDireto = true;
    q.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString(QStringLiteral("Lagarto"));
    q.falhar = true;
    EXPECT_THROW(q.Post(), EDatabaseError);
    EXPECT_EQ(q.State(), TDataSetState::dsEdit);
    q.falhar = false;
    // The name is not typed again: the failed Post kept the edit and its value, so a plain retry
    // writes "Lagarto".
    q.Post();
    EXPECT_EQ(q.escritas, (std::vector<std::string>{"M Lagarto old=Alcatra"}));
    EXPECT_FALSE(q.UpdatesPending());
}

TEST_P(DataSet, FilterExpressions)
{
    Memoria q;
    q.SetFilter(QStringLiteral(" CODIGO > 1 "));
    q.SetFiltered(true);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    // The dataset is already filtered, so a new expression takes effect at once: codes 2 and 3
    // pass the first condition, and only Cupim also has a price. Brackets allow a column name with
    // a space.
    q.SetFilter(q.Filter() + QStringLiteral(" AND [PREÇO UNITÁRIO] IS NOT NULL"));
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), QStringLiteral("Cupim"));
    // NOT covers the whole "DATA IS NOT NULL" test. Picanha has no date and passes, which with
    // Alcatra makes two rows.
    q.SetFilter(QStringLiteral("NOME = 'Alcatra' OR (CODIGO = 2 AND NOT DATA IS NOT NULL)"));
    EXPECT_EQ(q.RecordCount(), 2);
    q.SetFiltered(false);
    EXPECT_EQ(q.RecordCount(), 3);
    // An unknown column raises only when the filter is switched on; storing the text while it is
    // off does not.
    q.SetFilter(QStringLiteral("NAO_HA = 1"));
    EXPECT_THROW(q.SetFiltered(true), EDatabaseError);
}

TEST_P(DataSet, ControlsHearChangesUnlessDisabled)
{
    Memoria q;
    // Heard until the source goes, which tells its links so: the list outlives it.
    std::vector<TDataEvent> ouvidos;
    TDataSource ds(&q);
    ds.AddDataLink([&](TDataEvent e, TField*) { ouvidos.push_back(e); });
    q.Open();
    // Drops what Open announced, so that only the later changes count.
    ouvidos.clear();
    q.DisableControls();
    q.Next();
    q.Edit();
    q.FieldByName("NOME").SetAsString(QStringLiteral("x"));
    q.Post();
    EXPECT_TRUE(ouvidos.empty());
    q.EnableControls();
    // The move, the edit, the field change and the post are reported as a single change once the
    // controls are enabled again.
    EXPECT_EQ(ouvidos, (std::vector<TDataEvent>{TDataEvent::deDataSetChange}));
    {
        Memoria outro;
        // The source now points at a dataset that dies with this block, and must let go of it
        // rather than keep a dangling pointer.
        ds.SetDataSet(&outro);
    }
    EXPECT_EQ(ds.DataSet(), nullptr); // the dataset went away
}

// A cell read back from the typed columns is the value given: its type, a null of its type, and the
// column's earlier cells when a driver mixes types within a column.
TEST(ColunasLidas, ACellReadsBackAsItWasGiven)
{
    const QDateTime brasilia(QDate(2024, 3, 5), QTime(13, 45, 7, 120), Qt::OffsetFromUTC, -10800);
    // Each inner list is a column, not a row, so a cell is colunas[c][l]. The last three columns
    // mix types: one goes from double to text to integer, another starts with a null before its
    // first number. The value -9000000000 does not fit in 32 bits.
    const std::vector<std::vector<QVariant>> colunas{
        {1.5, QVariant(QMetaType::fromType<double>()), -0.25},
        {QVariant(qlonglong(7)), QVariant(QMetaType::fromType<qlonglong>()), QVariant(qlonglong(-9000000000))},
        {QStringLiteral("Alcatra"), QVariant(QMetaType::fromType<QString>()), QString()},
        {brasilia, QVariant(QMetaType::fromType<QDateTime>()), QDateTime(QDate(1999, 12, 31), QTime(23, 59))},
        {QVariant(true), QVariant(QByteArray("\x01\x02", 2)), QVariant()},
        {1.0, QStringLiteral("dois"), QVariant(qlonglong(3))},
        {QVariant(QMetaType::fromType<double>()), 2.0, QVariant(QMetaType::fromType<QString>())},
    };
    data::ColunasLidas lidas(static_cast<int>(colunas.size()), 2);
    for (int l = 0; l < 3; ++l) {
        // Cells go in row by row, as a reader delivers them, although the table above is laid out
        // by column.
        for (std::size_t c = 0; c < colunas.size(); ++c)
            lidas.adiciona(static_cast<int>(c), QVariant(colunas[c][static_cast<std::size_t>(l)]));
        lidas.fechaLinha();
    }
    // An assertion, because the loops below would otherwise read rows that do not exist.
    ASSERT_EQ(lidas.linhas(), 3);
    for (std::size_t c = 0; c < colunas.size(); ++c)
        for (int l = 0; l < 3; ++l) {
            const QVariant& dado = colunas[c][static_cast<std::size_t>(l)];
            const QVariant lido = lidas.valor(l, static_cast<int>(c));
            // Type and null are checked apart from the value because QVariant equality converts
            // between numeric types: an integer 7 would equal a double 7.0.
            EXPECT_EQ(lido.metaType(), dado.metaType()) << "coluna " << c << ", linha " << l;
            EXPECT_EQ(lido.isNull(), dado.isNull()) << "coluna " << c << ", linha " << l;
            EXPECT_EQ(lido, dado) << "coluna " << c << ", linha " << l;
        }
    // Two QDateTime values are equal when they mark the same instant, so a lost offset would pass
    // the comparison above. Here -10800 seconds is three hours behind UTC.
    EXPECT_EQ(lidas.valor(0, 3).toDateTime().offsetFromUtc(), -10800);
    EXPECT_EQ(lidas.linha(2).size(), colunas.size());
}
