// The scene file: exact bytes, the seed corpus, round trips, odd but valid
// files, the table of rejected files and failed saves.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include "DocumentTestFakes.h"
#include "model/DocumentFile.h"
#include "model/ErregerAufLinie.h"
#include "model/ErregerLinie.h"
#include "model/ErregerNEck.h"
#include "model/ErregerStrecke.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"

using namespace ond;
using namespace ond::test;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Checks the scene file format by building files byte for byte next to what
// COndariumDoc::Serialize writes. Helpers hand-write the 45-byte header and each record kind into
// an Archive, so a test can vary one field at a time, and Build joins a header, records and
// trailing bytes into one buffer. The tests compare saved bytes, round-trip the committed seed
// corpus and open odd but allowed files. They also check that every entry of a table of bad files
// throws without touching the document, and that a failed save keeps the old file and the modified
// flag.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Serializes the document into a fresh Archive and returns its bytes; tests use it both to check
// the format and to snapshot a document's whole saved state before and after a failed read.
Bytes Save(COndariumDoc& doc)
{
    Archive ar;
    doc.Serialize(ar);
    return ar.Data();
}

// --- A file written by hand, field by field ---------------------------------

struct Header {
    // The defaults equal what a new document writes, so Build(Header{}, ...) yields the same 45
    // header bytes as NewDocumentSavesAs45Bytes, and each test changes only the field it probes.
    std::string magic = "OndariumDocument";
    std::int32_t version = 1;
    float wavelength = 1.0f;
    float frequency = 0.5f;
    float time = 0.0f;
    std::int32_t damping = 0;
    float direction = 1.0f;
    // Setting it apart from the record count builds files whose count disagrees with the records
    // that follow.
    std::optional<std::int32_t> count; // default: the number of records
};

// Writes the length-prefixed class name (13 bytes for ErregerPunkt) followed by selection,
// amplitude, phase and position, 33 bytes in all; the loader counts any nonzero sel as selected,
// as LoadedSelectionIsCounted shows with 1 and 5.
Bytes PointRecord(float amp = 1.0f, float phase = 0.0f, float x = 0.0f, float y = 0.0f, std::int32_t sel = 0)
{
    Archive ar;
    ar.WriteString("ErregerPunkt");
    ar.WriteInt32(sel);
    ar.WriteFloat(amp);
    ar.WriteFloat(phase);
    ar.WriteFloat(x);
    ar.WriteFloat(y);
    return ar.Data();
}

// Line-based records; `extra` is the interpolation, count or corners.
Bytes LineRecord(const char* name, std::optional<std::int32_t> extra, float x1 = 0.0f, float y2 = 1.0f,
                 float amp = 1.0f, std::int32_t infinite = 1)
{
    // After the name come selection, amplitude, phase, the end points as x1, y1, x2, y2 with only
    // x1 and y2 variable, and the infinite flag; without an extra, as for ErregerLinie, that is 13
    // + 4 + 24 + 4 = 45 bytes, and an extra adds 4.
    Archive ar;
    ar.WriteString(name);
    ar.WriteInt32(0);
    ar.WriteFloat(amp);
    ar.WriteFloat(0.0f);
    ar.WriteFloat(x1);
    ar.WriteFloat(0.0f);
    ar.WriteFloat(1.0f);
    ar.WriteFloat(y2);
    ar.WriteInt32(infinite);
    if (extra)
        ar.WriteInt32(*extra);
    return ar.Data();
}

// Writes the header fields in file order, with the count defaulting to records.size(), then
// appends the records and trailing bytes untouched, so a file can claim more or fewer records than
// it holds.
Bytes Build(const Header& h, const std::vector<Bytes>& records, const Bytes& trailing = {})
{
    Archive ar;
    ar.WriteString(h.magic);
    ar.WriteInt32(h.version);
    ar.WriteFloat(h.wavelength);
    ar.WriteFloat(h.frequency);
    ar.WriteFloat(h.time);
    ar.WriteInt32(h.damping);
    ar.WriteFloat(h.direction);
    ar.WriteInt32(h.count.value_or(static_cast<std::int32_t>(records.size())));
    Bytes out = ar.Data();
    for (const Bytes& r : records)
        out.insert(out.end(), r.begin(), r.end());
    out.insert(out.end(), trailing.begin(), trailing.end());
    return out;
}

// One record of each of the five kinds with valid extras; as one file they make 45 + 33 + 45 + 51
// + 52 + 48 = 274 bytes, the input that EveryTruncationIsRejected cuts at every length.
std::vector<Bytes> AllKinds()
{
    return {PointRecord(), LineRecord("ErregerLinie", std::nullopt), LineRecord("ErregerStrecke", 10),
            LineRecord("ErregerAufLinie", 10), LineRecord("ErregerNEck", 3)};
}

// --- Scenes of the seed corpus ------------------------------------------------

struct CorpusScene {
    // file is a name under the test data directory, fill builds the scene, and size is the byte
    // count the writer must produce for it.
    const char* file;
    std::function<void(COndariumDoc&)> fill;
    std::size_t size;
};

// Adds one exciter of each kind with mixed selection, amplitude and phase, so the all-kinds file
// covers every record layout and both selected and unselected records.
void AddAllKinds(COndariumDoc& doc)
{
    doc.AddExciter(std::make_unique<ErregerPunkt>(1, 1.0f, 0.0f, ScenePoint{1.0f, 2.0f}));
    doc.AddExciter(std::make_unique<ErregerLinie>(0, 0.5f, 1.5f, ScenePoint{0, 0}, ScenePoint{3, 1}));
    doc.AddExciter(std::make_unique<ErregerStrecke>(1, 2.0f, -0.5f, ScenePoint{-1, -1}, ScenePoint{1, 4}, 7));
    doc.AddExciter(std::make_unique<ErregerAufLinie>(0, 1.0f, 0.25f, ScenePoint{2, 2}, ScenePoint{6, 2}, 10));
    doc.AddExciter(std::make_unique<ErregerNEck>(0, 1.0f, 3.0f, ScenePoint{4, 4}, ScenePoint{5, 4}, 5));
}

const CorpusScene kCorpus[] = {
    {"empty.onx", [](COndariumDoc&) {}, 45},
    {"point.onx", [](COndariumDoc& d) {
         d.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{2.5f, 1.25f}));
     }, 78},
    {"line.onx", [](COndariumDoc& d) {
         d.AddExciter(std::make_unique<ErregerLinie>(0, 1.0f, 0.0f, ScenePoint{0, 1}, ScenePoint{4, 2}));
     }, 90},
    {"segment.onx", [](COndariumDoc& d) {
         d.AddExciter(std::make_unique<ErregerStrecke>(1, 1.0f, 0.0f, ScenePoint{1, 1}, ScenePoint{3, 1}, 10));
     }, 96},
    {"on-line.onx", [](COndariumDoc& d) {
         d.AddExciter(std::make_unique<ErregerAufLinie>(0, 1.0f, 0.0f, ScenePoint{1, 3}, ScenePoint{5, 3}, 10));
     }, 97},
    {"ngon.onx", [](COndariumDoc& d) {
         d.AddExciter(std::make_unique<ErregerNEck>(0, 1.0f, 0.0f, ScenePoint{3, 3}, ScenePoint{4, 3}, 3));
     }, 93},
    {"all-kinds.onx", [](COndariumDoc& d) {
         d.SetWavelength(0.75f);
         d.SetFrequency(2.0f);
         d.SetDamping(1);
         AddAllKinds(d);
     }, 45 + 33 + 45 + 51 + 52 + 48},
};

// Joins the ONDARIUM_TEST_DATA directory macro and a file name; both the corpus files and the kept
// bad inputs are found through it.
std::string DataPath(const std::string& name)
{
    return std::string(ONDARIUM_TEST_DATA) + "/" + name;
}

TEST(FileFormat, NewDocumentSavesAs45Bytes)
{
    FakeShell shell;
    COndariumDoc doc;
    // The magic carries a one-byte length 0x10 (16 characters), and ints and floats are four
    // little-endian bytes: 1.0f is 0x3F800000 and 0.5f is 0x3F000000, so 17 + 7 × 4 = 45 bytes.
    const Bytes want = {0x10, 'O', 'n', 'd', 'a', 'r', 'i', 'u', 'm', 'D', 'o', 'c', 'u', 'm', 'e', 'n', 't',
                        1,    0,   0,   0,                     // version
                        0,    0,   0x80, 0x3F,                 // wavelength 1.0
                        0,    0,   0,   0x3F,                  // frequency 0.5
                        0,    0,   0,   0,                     // time
                        0,    0,   0,   0,                     // damping
                        0,    0,   0x80, 0x3F,                 // direction 1.0
                        0,    0,   0,   0};                    // no exciters
    EXPECT_EQ(Save(doc), want);
}

TEST(FileFormat, OnePointExciterSavesAs78Bytes)
{
    FakeShell shell;
    COndariumDoc doc;
    doc.AddExciter(std::make_unique<ErregerPunkt>(1, 2.0f, 0.5f, ScenePoint{3.0f, -1.0f}));
    const Bytes bytes = Save(doc);
    // Offset 41 is the low byte of the record count (17 magic bytes plus six 4-byte fields), and
    // the record starts at 45, right after the header.
    ASSERT_EQ(bytes.size(), 78u);
    EXPECT_EQ(bytes[41], 1);
    EXPECT_EQ(Bytes(bytes.begin() + 45, bytes.end()), PointRecord(2.0f, 0.5f, 3.0f, -1.0f, 1));
}

TEST(FileFormat, ObserversAndMovingExcitersAreNotSaved)
{
    FakeShell shell;
    COndariumDoc doc;
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{}));
    doc.AddObserver(std::make_unique<TestObserver>(), ObserverViewKind::View0D);
    std::vector<std::unique_ptr<Erreger>> moving;
    moving.push_back(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{}));
    doc.SetMovingExciters(std::move(moving));
    // 78 bytes are the header plus one 33-byte point record, so neither the observer nor the
    // moving exciter reached the file.
    EXPECT_EQ(Save(doc).size(), 78u);
}

// The committed seed corpus is what the writer produces (set
// ONDARIUM_WRITE_CORPUS=1 to write it anew), and every file of it opens,
// keeps its selection and saves back to the same bytes.
TEST(FileFormat, CorpusRoundTrips)
{
    FakeShell shell;
    // With the variable set, the writer's output overwrites the committed file first, so the
    // comparisons below then check the new corpus against itself.
    const bool write = std::getenv("ONDARIUM_WRITE_CORPUS") != nullptr;
    for (const CorpusScene& c : kCorpus) {
        SCOPED_TRACE(c.file);
        COndariumDoc doc;
        c.fill(doc);
        const Bytes bytes = Save(doc);
        EXPECT_EQ(bytes.size(), c.size);
        if (write) {
            ASSERT_TRUE(WriteFileSafely(DataPath(c.file), bytes, nullptr));
        }
        std::string err;
        const auto onDisk = ReadWholeFile(DataPath(c.file), &err);
        ASSERT_TRUE(onDisk) << err;
        // The committed file must match the writer byte for byte; any change to the writer fails
        // here until the corpus is written anew.
        EXPECT_EQ(*onDisk, bytes);

        auto loaded = COndariumDoc::LoadFile(DataPath(c.file), &err);
        ASSERT_TRUE(loaded) << err;
        // Saving the loaded document must give the same bytes, and loading must restore the
        // selection count, give as many objects as exciters, leave the animation stopped and the
        // document unmodified, and record the path.
        EXPECT_EQ(Save(*loaded), bytes);
        EXPECT_EQ(loaded->GetSelectedCount(), doc.GetSelectedCount());
        EXPECT_EQ(loaded->GetObjects().size(), loaded->GetExciters().size());
        EXPECT_TRUE(loaded->IsStopped());
        EXPECT_FALSE(loaded->IsModified());
        EXPECT_EQ(loaded->GetPathName(), DataPath(c.file));
    }
}

TEST(FileFormat, SavedWhileRunningBackwardsOpensStoppedWithTheStoredTime)
{
    FakeShell shell;
    COndariumDoc doc;
    // Runs backward for 120 ms so the time goes below zero; the stored direction is then -1, which
    // the loader must keep while still opening the scene stopped.
    doc.RunBackward();
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    doc.StopAnimation();
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    ASSERT_LT(doc.GetTime(), 0.0f);

    QTemporaryDir dir;
    const std::string path = dir.filePath("back.onx").toStdString();
    // Marking the document modified lets the next check show that a successful SaveFile clears the
    // flag.
    doc.SetModified();
    std::string err;
    ASSERT_TRUE(doc.SaveFile(path, &err)) << err;
    EXPECT_FALSE(doc.IsModified());
    auto loaded = COndariumDoc::LoadFile(path, &err);
    ASSERT_TRUE(loaded) << err;
    EXPECT_EQ(loaded->GetDirection(), -1.0f);
    EXPECT_EQ(loaded->GetTime(), doc.GetTime());
    EXPECT_TRUE(loaded->IsStopped());
    // Starting forward afterwards sets the direction back to 1, so the loaded -1 does not stick.
    loaded->RunForward();
    EXPECT_EQ(loaded->GetDirection(), 1.0f);
}

// Files that open although they are not what the writer produces.
struct OddFile {
    const char* name;
    Bytes bytes;
    std::size_t exciters;
    float wavelength;
};

TEST(FileFormat, OddButValidFilesOpen)
{
    FakeShell shell;
    // Each header changes only the count or the numeric fields, set to the extremes still allowed:
    // wavelength 1e-10 to 1e10, frequency 1e-10 to 1000, time just inside ±2π and direction -1.
    Header zero;
    zero.count = 0;
    Header negative;
    negative.count = -5;
    Header edges;
    edges.wavelength = 1e10f;
    edges.frequency = 1000.0f;
    // nextafter gives the largest float below 2π; the bad-file table rejects 2π and -2π
    // themselves, so the allowed time range is open at both ends.
    edges.time = std::nextafter(kTwoPi, 0.0f);
    edges.direction = -1.0f;
    Header tiny;
    tiny.wavelength = 1e-10f;
    tiny.frequency = 1e-10f;
    tiny.time = -std::nextafter(kTwoPi, 0.0f);
    // The class name in the wide form: 0xFF 0xFFFE, length, UTF-16 units.
    Bytes wideName = {0xFF, 0xFE, 0xFF, 12};
    // Each character becomes one little-endian UTF-16 unit: the character's byte, then zero.
    for (char ch : std::string("ErregerPunkt")) {
        wideName.push_back(static_cast<std::uint8_t>(ch));
        wideName.push_back(0);
    }
    const Bytes point = PointRecord();
    // Skips the 13-byte narrow name of a point record (length byte plus 12 characters) and keeps
    // its 20-byte body to follow the wide name.
    const Bytes pointBody(point.begin() + 13, point.end());
    wideName.insert(wideName.end(), pointBody.begin(), pointBody.end());

    // A count of 0 or below loads no exciters and nothing after the header is read, and bytes
    // after the last counted record are ignored; the limits case pairs each kind's lowest and
    // highest allowed extra: segment 1 and 100, on-line and n-gon 2 and 100.
    const OddFile cases[] = {
        {"count 0 with bytes after the header", Build(zero, AllKinds()), 0, 1.0f},
        {"negative count", Build(negative, AllKinds()), 0, 1.0f},
        {"bytes after the last record", Build(Header{}, AllKinds(), Bytes(100, 0xAB)), 5, 1.0f},
        {"largest values", Build(edges, {PointRecord()}), 1, 1e10f},
        {"smallest values", Build(tiny, {PointRecord()}), 1, 1e-10f},
        {"interpolation and group sizes at their limits",
         Build(Header{}, {LineRecord("ErregerStrecke", 1), LineRecord("ErregerStrecke", 100),
                          LineRecord("ErregerAufLinie", 2), LineRecord("ErregerAufLinie", 100),
                          LineRecord("ErregerNEck", 2), LineRecord("ErregerNEck", 100)}),
         6, 1.0f},
        {"wide class name", Build(Header{}, {wideName}), 1, 1.0f},
        {"amplitudes at the dialogs' limits",
         Build(Header{}, {PointRecord(1e10f), PointRecord(-1e10f), PointRecord(0.0f),
                          LineRecord("ErregerNEck", 3, 0.0f, 1.0f, -1e10f)}),
         4, 1.0f},
    };
    for (const OddFile& c : cases) {
        SCOPED_TRACE(c.name);
        COndariumDoc doc;
        Archive ar(c.bytes);
        // Reads straight from an Archive over the bytes, without the file system; a throw here
        // means a valid file was rejected.
        ASSERT_NO_THROW(doc.Serialize(ar));
        EXPECT_EQ(doc.GetExciters().size(), c.exciters);
        EXPECT_EQ(doc.GetWavelength(), c.wavelength);
    }
}

// Every case must be rejected as a whole: "Unerwartetes Dateiformat.", and a
// document that reads it keeps what it had.
struct BadFile {
    // A label for SCOPED_TRACE and the raw bytes; every entry must throw ArchiveError.
    const char* name;
    Bytes bytes;
};

// Builds the table in order: broken structure, then header values, then record values. The header
// helper changes one header field over a single valid point record and records wraps the given
// records in a default header, so each entry differs from a valid file in one place.
std::vector<BadFile> BadFiles()
{
    std::vector<BadFile> out;
    auto header = [&](const char* name, const std::function<void(Header&)>& change) {
        Header h;
        change(h);
        out.push_back({name, Build(h, {PointRecord()})});
    };
    auto records = [&](const char* name, std::vector<Bytes> recs) { out.push_back({name, Build(Header{}, recs)}); };

    const Bytes valid = Build(Header{}, AllKinds());
    out.push_back({"empty file", {}});
    out.push_back({"empty magic string", Bytes{0}});
    // The magic is compared exactly, so changing only the case of its last letter must fail; so
    // must any version other than 1.
    header("wrong magic (another program's file)", [](Header& h) { h.magic = "OndariumDocumenT"; });
    header("version 2 (a later program's file)", [](Header& h) { h.version = 2; });
    header("version 0", [](Header& h) { h.version = 0; });
    out.push_back({"a text file", Bytes{'H', 'a', 'l', 'l', 'o', '\n'}});
    // Cut points in the 274-byte valid file: 30 lies in the 45-byte header, 50 in the first class
    // name (bytes 45 to 57), and one byte short of the end is inside the last n-gon body.
    out.push_back({"ends inside the header", Bytes(valid.begin(), valid.begin() + 30)});
    out.push_back({"ends inside a class name", Bytes(valid.begin(), valid.begin() + 50)});
    out.push_back({"ends inside a body", Bytes(valid.begin(), valid.end() - 1)});
    {
        Header h;
        h.count = 6;
        // The count says 6 but only five records follow; the 33 zero bytes are as long as a point
        // record yet begin with an empty class name.
        out.push_back({"ends before the n-th record", Build(h, AllKinds(), Bytes(33, 0))});
    }
    {
        Header h;
        // The largest int32 count over five real records must fail once the bytes run out.
        h.count = 0x7FFFFFFF;
        out.push_back({"count far beyond the file", Build(h, AllKinds())});
        h.count = 2;
        // Two counted records, but after the one point record only 32 bytes remain, one short of
        // the 33 a point record needs.
        out.push_back({"count one beyond what fits", Build(h, {PointRecord()}, Bytes(32, 0))});
    }
    // Class names are matched exactly: an unknown kind and a lower-case known name both fail.
    records("unknown class name", {PointRecord(), LineRecord("ErregerKreis", 3)});
    records("class name in other case", {LineRecord("erregerlinie", std::nullopt)});

    // Header ranges: wavelength 1e-10 to 1e10, frequency above 0 up to 1000, time strictly inside
    // ±2π and direction 1 or -1; NaN and infinite values fail.
    header("wavelength NaN", [](Header& h) { h.wavelength = kNaN; });
    header("wavelength infinite", [](Header& h) { h.wavelength = kInf; });
    header("wavelength 0", [](Header& h) { h.wavelength = 0.0f; });
    header("wavelength negative", [](Header& h) { h.wavelength = -1.0f; });
    header("wavelength too small", [](Header& h) { h.wavelength = 1e-11f; });
    header("wavelength too large", [](Header& h) { h.wavelength = 1e11f; });
    header("frequency NaN", [](Header& h) { h.frequency = kNaN; });
    header("frequency 0", [](Header& h) { h.frequency = 0.0f; });
    header("frequency above 1000", [](Header& h) { h.frequency = 1000.5f; });
    header("time NaN", [](Header& h) { h.time = kNaN; });
    header("time infinite", [](Header& h) { h.time = -kInf; });
    header("time 2 pi", [](Header& h) { h.time = kTwoPi; });
    header("time -2 pi", [](Header& h) { h.time = -kTwoPi; });
    header("direction 0", [](Header& h) { h.direction = 0.0f; });
    header("direction 0.5", [](Header& h) { h.direction = 0.5f; });
    header("direction NaN", [](Header& h) { h.direction = kNaN; });

    // Record ranges: amplitudes up to ±1e10 with the next float above already failing, finite
    // phase and positions, segment interpolation 1 to 100, and on-line counts and n-gon corners 2
    // to 100.
    records("amplitude NaN", {PointRecord(kNaN)});
    records("amplitude just above 1e10", {PointRecord(std::nextafter(1e10f, kInf))});
    records("amplitude -1.71e38", {PointRecord(-1.71e38f)});
    records("amplitude largest float", {PointRecord(std::numeric_limits<float>::max())});
    records("group amplitude 1e11", {LineRecord("ErregerAufLinie", 5, 0.0f, 1.0f, 1e11f)});
    records("phase shift infinite", {PointRecord(1.0f, kInf)});
    records("point x NaN", {PointRecord(1.0f, 0.0f, kNaN)});
    records("point y infinite", {PointRecord(1.0f, 0.0f, 0.0f, -kInf)});
    records("line x1 NaN", {LineRecord("ErregerLinie", std::nullopt, kNaN)});
    records("segment y2 infinite", {LineRecord("ErregerStrecke", 10, 0.0f, kInf)});
    records("group amplitude NaN", {LineRecord("ErregerNEck", 3, 0.0f, 1.0f, kNaN)});
    records("interpolation 0", {LineRecord("ErregerStrecke", 0)});
    records("interpolation 101", {LineRecord("ErregerStrecke", 101)});
    records("interpolation negative", {LineRecord("ErregerStrecke", -3)});
    records("exciters on a line 1", {LineRecord("ErregerAufLinie", 1)});
    records("exciters on a line 101", {LineRecord("ErregerAufLinie", 101)});
    records("n-gon 1 corner", {LineRecord("ErregerNEck", 1)});
    records("n-gon 101 corners", {LineRecord("ErregerNEck", 101)});
    // The largest int32 corner count lies far outside 2 to 100 and must fail like 101.
    records("n-gon huge", {LineRecord("ErregerNEck", 0x7FFFFFFF)});
    return out;
}

TEST(FileFormat, BadFilesAreRejectedAsAWhole)
{
    FakeShell shell;
    COndariumDoc doc;
    // A non-default wavelength and one selected point are set first, so a partly applied bad file
    // would show in the saved bytes, the selection count or the object count.
    doc.SetWavelength(2.0f);
    doc.AddExciter(std::make_unique<ErregerPunkt>(1, 1.0f, 0.0f, ScenePoint{}));
    const Bytes before = Save(doc);

    for (const BadFile& c : BadFiles()) {
        SCOPED_TRACE(c.name);
        Archive ar(c.bytes);
        // The same document reads every case in turn; each failure must leave it as it was, or
        // every later comparison fails too.
        EXPECT_THROW(doc.Serialize(ar), ArchiveError);
        EXPECT_EQ(Save(doc), before);
        EXPECT_EQ(doc.GetSelectedCount(), 1);
        EXPECT_EQ(doc.GetObjects().size(), 1u);
    }
}

TEST(FileFormat, EveryTruncationIsRejected)
{
    const Bytes valid = Build(Header{}, AllKinds());
    Archive whole(valid);
    // The uncut file must read, so each failure below comes from the cut alone.
    ASSERT_NO_THROW(DocumentFile::Read(whole));
    // n runs from 0, the empty file, to 273, one byte short; every prefix must throw, including
    // those that end on a record boundary while records are still counted, such as the bare
    // 45-byte header.
    for (std::size_t n = 0; n < valid.size(); ++n) {
        Archive ar(Bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(n)));
        EXPECT_THROW(DocumentFile::Read(ar), ArchiveError) << n << " bytes";
    }
}

// Opening a rejected file reports the message and opens nothing; the inputs
// in tests/data/bad are kept from fuzzing and earlier faults.
TEST(FileFormat, OpeningABadFileReportsTheMessage)
{
    FakeShell shell;
    QTemporaryDir dir;
    std::vector<std::string> paths;
    int i = 0;
    for (const BadFile& c : BadFiles()) {
        // Each table entry becomes a real file, so the message from LoadFile is tested as well as
        // Serialize.
        const std::string path = dir.filePath(QString("bad%1.onx").arg(i++)).toStdString();
        ASSERT_TRUE(WriteFileSafely(path, c.bytes, nullptr));
        paths.push_back(path);
    }
    // The kept inputs are optional: without the bad directory only the generated files are tried.
    const std::filesystem::path kept = DataPath("bad");
    if (std::filesystem::is_directory(kept))
        for (const auto& entry : std::filesystem::directory_iterator(kept))
            paths.push_back(entry.path().string());

    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::string err;
        EXPECT_EQ(COndariumDoc::LoadFile(path, &err), nullptr);
        // Every rejection, whatever its cause, gives a null document and this one message.
        EXPECT_EQ(err, "Unerwartetes Dateiformat.");
    }
}

TEST(FileFormat, FailedSaveKeepsTheModifiedFlagAndSaysWhy)
{
    FakeShell shell;
    QTemporaryDir dir;
    COndariumDoc doc;
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{}));

    // Into a folder that is a plain file: fails with any rights.
    const std::string blocker = dir.filePath("plain").toStdString();
    ASSERT_TRUE(WriteFileSafely(blocker, Bytes{1, 2}, nullptr));
    doc.SetModified();
    std::string err;
    // Creating x.onx under a path that is a file fails; SaveFile must give a reason, keep the
    // modified flag and leave the plain file's two bytes untouched.
    EXPECT_FALSE(doc.SaveFile(blocker + "/x.onx", &err));
    EXPECT_FALSE(err.empty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(*ReadWholeFile(blocker, nullptr), (Bytes{1, 2}));
}

// A write that fails half-way (the disk is full; here the file size limit,
// which binds any user) leaves the old file as it was.
TEST(FileFormat, FailedSaveOverAnExistingFileKeepsIt)
{
    FakeShell shell;
    QTemporaryDir dir;
    COndariumDoc doc;
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{}));
    doc.SetModified();
    const std::string path = dir.filePath("old.onx").toStdString();
    ASSERT_TRUE(WriteFileSafely(path, Bytes{7, 7, 7}, nullptr));

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 50; // the scene needs 78 bytes
    // Ignoring SIGXFSZ keeps the process alive when the limit is passed, so the write fails with
    // EFBIG, as POSIX specifies, instead of ending the test run.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string err;
    const bool saved = doc.SaveFile(path, &err);
    // The limit and the handler are restored before any expectation, so the checks and later tests
    // run without the 50-byte limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    // The message names a full disk, the failure that the file size limit stands in for here.
    EXPECT_EQ(err, "Das Ziellaufwerk ist voll.");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ReadWholeFile(path, nullptr)->size(), 3u);
    EXPECT_EQ(*ReadWholeFile(path, nullptr), (Bytes{7, 7, 7}));
    // Hidden files are listed too, so a temporary file written next to the target and not removed
    // would show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.onx"}) << "no temporary left behind";
}

TEST(FileFormat, LoadedSelectionIsCounted)
{
    FakeShell shell;
    // Selection fields 1, 0 and 5: the two nonzero ones count as selected.
    Bytes file = Build(Header{}, {PointRecord(1, 0, 0, 0, 1), PointRecord(1, 0, 1, 0, 0), PointRecord(1, 0, 2, 0, 5)});
    Archive ar(file);
    COndariumDoc doc;
    doc.Serialize(ar);
    EXPECT_EQ(doc.GetSelectedCount(), 2);
    EXPECT_EQ(doc.GetToolMode(), PlacePointExciter);
}

} // namespace
