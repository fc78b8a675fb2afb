// The table holder: every file into its field, in order; a missing or damaged file, or one sealed
// as another table or schema, stops start-up there with one line; rows read proto3 defaults and
// skip fields outside the schema.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include "TableFolder.h"
#include "config/ProtobufMsg.h"
#include "config/TableStamp.h"
#include "core/StartupFailure.h"
#include "engine/core/Engine.h"
#include "engine/store/LogCapture.h"

namespace wm::test {
namespace {

// Each test prepares a folder of sealed table files, adds a ProtobufMsg component to a scene and
// reads what came of it from the holder's fields and from StartupFailure. Loading happens inside
// AddComponent, so any change to a file must be written before the component is added. The folder
// in use and the recorded failure are static state shared by all tests, so the fixture clears the
// failure before and after each one. Most tests spoil one file at a time and expect a line that
// begins with that file's name and the kind of fault.
class ProtobufMsgTest : public ::testing::Test {
protected:
    ProtobufMsgTest() { StartupFailure::Clear(); }
    ~ProtobufMsgTest() override { StartupFailure::Clear(); }

    // The holder's creation step, as the main scene runs it.
    ProtobufMsg* Create() { return scene.CreateNode("ProtobufMsg")->AddComponent<ProtobufMsg>(); }

    LogCapture log;
    // Declared before the engine, so the files exist before anything can load them and are removed
    // only after the engine is gone.
    TableFolder tables;
    Engine engine;
    // The engine takes ownership of the scene and this is only a reference into it, so it must
    // stay declared after the engine.
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("UI"));
};

TEST_F(ProtobufMsgTest, EveryTableLandsInItsOwnField) {
    ProtobufMsg* msg = Create();
    EXPECT_EQ(ProtobufMsg::Instance, msg);
    EXPECT_FALSE(StartupFailure::failed()) << StartupFailure::line();
    auto fields = TableFields(*msg);
    for (std::size_t k = 0; k < fields.size(); ++k) {
        // Table k holds k + 1 rows marked from 100 k, so house, at k = 6, must show 7 rows marked
        // 600 to 606. Two tables loaded into each other's fields would differ in both count and
        // markers. The count is asserted first because Marker reads rows by index.
        ASSERT_EQ(RowCount(*fields[k]), int(k) + 1) << TableNames()[k];
        for (int r = 0; r <= int(k); ++r) EXPECT_EQ(Marker(*fields[k], r), int(100 * k) + r) << TableNames()[k];
    }
    engine.Destroy(msg->node());
    engine.StepFixed();
    EXPECT_EQ(ProtobufMsg::Instance, nullptr);
}

TEST_F(ProtobufMsgTest, ABadFileEndsStartUpThereWithOneLine) {
    struct Damage {
        const char* what;  // expected in the line
        // A plain function pointer, so the lambdas below can capture nothing and get the folder
        // and file name as arguments.
        void (*apply)(const TableFolder&, const std::string& file);
    };
    const Damage damages[] = {
        {"is missing", [](const TableFolder& t, const std::string& f) { std::filesystem::remove(t.Path(f)); }},
        {"is damaged", [](const TableFolder& t, const std::string& f) {
             // One byte short: the last row's length now runs past the end.
             std::filesystem::resize_file(t.Path(f), std::filesystem::file_size(t.Path(f)) - 1);
         }},
        {"is damaged", [](const TableFolder& t, const std::string& f) { t.Write(f, "not a table at all"); }},
        {"holds no rows", [](const TableFolder& t, const std::string& f) { t.Write(f, ""); }},
        {"cannot be read", [](const TableFolder& t, const std::string& f) {
             // A directory under the file's name exists but yields no bytes, which separates this
             // case from a missing file. The file has to go first, since a directory cannot be
             // created over it.
             std::filesystem::remove(t.Path(f));
             std::filesystem::create_directory(t.Path(f));
         }},
    };
    for (std::size_t bad = 0; bad < TableNames().size(); ++bad) {
        for (const auto& damage : damages) {
            const std::string file = TableNames()[bad] + ".bin";
            // A fresh folder for each case: its constructor writes every table intact and points
            // StreamingAssets at itself, so only the damage applied next can make the load fail.
            TableFolder folder;
            damage.apply(folder, file);
            Engine run;
            Scene& live = run.SetActiveScene(std::make_unique<Scene>("UI"));
            auto* msg = live.CreateNode("ProtobufMsg")->AddComponent<ProtobufMsg>();
            live.CreateNode("Later");
            const std::string line = StartupFailure::line();
            SCOPED_TRACE(file + " " + damage.what + ": " + line);
            // Comparing the position with 0 requires the line to begin with this text, not merely
            // to contain it.
            EXPECT_EQ(line.find("start-up failed: table file \"" + file + "\" " + damage.what), 0u);
            EXPECT_NE(line.find(folder.Path(file)), std::string::npos) << "names the path it looked at";
            EXPECT_EQ(line.find('\n'), std::string::npos);
            EXPECT_TRUE(run.quitRequested());
            EXPECT_FALSE(live.root().activeSelf()) << "the rest of the scene stays asleep";
            EXPECT_FALSE(msg->LoadProtobuf()) << "a second try fails the same way";
            auto fields = TableFields(*msg);
            // Tables before the bad one keep their rows and the rest stay empty: with bad = 2 the
            // counts are 1, 2, 0, 0 and so on. This runs after the second load, so it also shows
            // that loading again does not append rows twice.
            for (std::size_t k = 0; k < fields.size(); ++k)
                EXPECT_EQ(RowCount(*fields[k]), k < bad ? int(k) + 1 : 0) << TableNames()[k];
            StartupFailure::Clear();
        }
    }
}

// Loads the fixture folder as the main scene would and returns the start-up line ("" when it
// loaded); clears the failure for the next run.
std::string LoadLine() {
    Engine run;
    Scene& live = run.SetActiveScene(std::make_unique<Scene>("UI"));
    live.CreateNode("ProtobufMsg")->AddComponent<ProtobufMsg>();
    std::string line = StartupFailure::failed() ? StartupFailure::line() : std::string();
    StartupFailure::Clear();
    return line;
}

// Reads raw bytes, with no whitespace skipped. A file that cannot be opened gives an empty string,
// the same as an empty file.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ProtobufMsgTest, AFileOfAnotherTableStopsStartUpNamingIt) {
    // All contents are read up front because the loops below overwrite the files.
    std::vector<std::string> bytes;
    for (const std::string& name : TableNames()) bytes.push_back(ReadAll(tables.Path(name + ".bin")));
    // The untouched folder must load first, otherwise the failures below would prove nothing about
    // the swapped file.
    ASSERT_EQ(LoadLine(), "");
    for (std::size_t into = 0; into < TableNames().size(); ++into) {
        for (std::size_t from = 0; from < TableNames().size(); ++from) {
            if (from == into) continue;
            const std::string file = TableNames()[into] + ".bin";
            tables.Write(file, bytes[from]);
            const std::string line = LoadLine();
            SCOPED_TRACE(TableNames()[from] + " saved as " + file + ": " + line);
            EXPECT_EQ(line.find("start-up failed: table file \"" + file + "\" holds another table: it says it is \"" +
                                TableNames()[from] + "\""),
                      0u);
            // Puts the right bytes back, so that only one file is wrong in each round.
            tables.Write(file, bytes[into]);
        }
    }
    EXPECT_EQ(LoadLine(), "") << "every file back in place loads again";
}

TEST_F(ProtobufMsgTest, EverySingleByteChangeOfATableFileStopsStartUp) {
    for (const std::string& name : TableNames()) {
        const std::string file = name + ".bin";
        const std::string good = ReadAll(tables.Path(file));
        for (std::size_t at = 0; at < good.size(); ++at) {
            // Flips the lowest bit, the highest bit or all eight; 0x0a becomes 0x0b, 0x8a or 0xf5.
            // No mask is zero, so the byte really changes each time.
            for (unsigned char flip : {0x01, 0x80, 0xff}) {
                std::string bad = good;
                bad[at] = char(bad[at] ^ flip);
                tables.Write(file, bad);
                const std::string line = LoadLine();
                // Only the file name is checked, since which fault is reported depends on the byte
                // that was hit.
                EXPECT_EQ(line.find("start-up failed: table file \"" + file + "\""), 0u)
                    << "byte " << at << " ^ " << int(flip) << " of " << file << " loaded: '" << line << "'";
            }
        }
        tables.Write(file, good);
    }
    EXPECT_EQ(LoadLine(), "");
}

TEST_F(ProtobufMsgTest, AFileOfAnotherSchemaOrWithoutASealStopsStartUp) {
    // The same rows sealed for a HOUSE whose field 3 is an int64 instead of an int32.
    google::protobuf::FileDescriptorProto proto;
    // Works on a copy, so the generated schema the holder uses is left as it is.
    tessaline::HOUSE_ARRAY::descriptor()->file()->CopyTo(&proto);
    for (auto& message : *proto.mutable_message_type()) {
        if (message.name() != "HOUSE") continue;
        // Both types are varints on the wire, so the rows would parse either way and only the
        // schema fingerprint can tell them apart.
        for (auto& field : *message.mutable_field())
            if (field.number() == 3) field.set_type(google::protobuf::FieldDescriptorProto::TYPE_INT64);
    }
    // A pool of its own lets the altered schema reuse the names of the generated one. It owns the
    // descriptors found below, so it must outlive them.
    google::protobuf::DescriptorPool pool;
    const auto* other = pool.BuildFile(proto);
    ASSERT_NE(other, nullptr);
    const auto* otherList = other->FindMessageTypeByName("HOUSE_ARRAY");
    ASSERT_NE(otherList, nullptr);
    // Only HOUSE was changed, not HOUSE_ARRAY itself, so the fingerprint has to cover the row type
    // too.
    EXPECT_NE(TableStamp::SchemaFingerprint(*otherList),
              TableStamp::SchemaFingerprint(*tessaline::HOUSE_ARRAY::descriptor()));

    tessaline::HOUSE_ARRAY houses;
    houses.add_items()->set_name(3);
    const std::string rows = houses.SerializeAsString();
    const struct {
        std::string bytes;
        const char* what;
    } cases[] = {
        {TableStamp::Seal("house", *otherList, rows), "was compiled from another schema of HOUSE_ARRAY"},
        {rows, "is damaged: it does not say which table it holds"},
        {TableStamp::Seal("house", *tessaline::HOUSE_ARRAY::descriptor(), rows) + rows,
         "is damaged: something follows its table stamp"},
    };
    for (const auto& c : cases) {
        tables.Write("house.bin", c.bytes);
        const std::string line = LoadLine();
        EXPECT_EQ(line.find(std::string("start-up failed: table file \"house.bin\" ") + c.what), 0u) << line;
    }
}

TEST_F(ProtobufMsgTest, RowsReadDefaultsAndSkipFieldsOutsideTheSchema) {
    tessaline::HOUSE row;
    row.set_name(7);
    row.set_reform("1_2_3");
    std::string rowBytes = row.SerializeAsString();
    // A field's key is its number times 8 plus its wire type: 99 * 8 + 0 = 792, which as a varint
    // is 98 06.
    rowBytes += std::string("\x98\x06\x05", 3);            // field 99, varint 5: not in the schema
    // The literal is split because a hex escape takes in every hex digit after it, and a, b and c
    // are hex digits.
    rowBytes += std::string("\xa2\x06\x03" "abc", 6);      // field 100, three bytes: not either
    rowBytes += std::string("\x10\x09", 2);                // Name again: the later one wins
    // 0x0a is the key of field 1 with a length. The length is written as a single byte, which is
    // valid only while the row stays below 128 bytes.
    std::string list = "\x0a" + std::string(1, char(rowBytes.size())) + rowBytes;
    list += std::string("\x12\x02hi", 4);                  // a list-level field outside the schema
    // The explicit length keeps the zero byte, at which a plain C string would end. A row of
    // length 0 still counts as an item, hence the two rows expected below.
    list += std::string("\x0a\x00", 2);                    // an empty row
    tables.Write("house.bin", TableStamp::Seal("house", *tessaline::HOUSE_ARRAY::descriptor(), list));

    ProtobufMsg* msg = Create();
    ASSERT_FALSE(StartupFailure::failed()) << StartupFailure::line();
    ASSERT_EQ(msg->house.items_size(), 2);
    const tessaline::HOUSE& first = msg->house.items(0);
    EXPECT_EQ(first.name(), 9);
    EXPECT_EQ(first.reform(), "1_2_3");
    EXPECT_EQ(first.capcitygold(), 0);
    EXPECT_EQ(first.capcity(), 0.0f);
    EXPECT_EQ(first.desc(), "");
    const tessaline::HOUSE& empty = msg->house.items(1);
    EXPECT_EQ(empty.name(), 0);
    EXPECT_EQ(empty.needgold(), 0);
    EXPECT_EQ(empty.waittime(), 0.0f);
    EXPECT_EQ(empty.buildvalue(), "");
}

}  // namespace
}  // namespace wm::test
