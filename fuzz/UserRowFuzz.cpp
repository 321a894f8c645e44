// The copy of the player's server row into the record, and back: any text as the row object of a read.
// The row is read (UserDataTable) and copied into a record with the shipped tables' sizes; nothing may
// crash, and a row that copies is saved through the real embedded server with every field and read back,
// and the record it gives saves exactly the same values (the save counter one higher). What a save
// writes therefore reads back the same. A save the server refuses is allowed.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/DesignTables.h"
#include "core/UserData.h"
#include "core/UserDataFields.h"
#include "core/UserDataTable.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "fuzz/FuzzScratch.h"
#include "platform/BackendClient.h"

namespace {

// Every field a save can name, in the order of the record's field table.
const std::vector<std::string>& AllFields() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const UserDataField& f : UserDataFields::All())
            if (f.savedByName) out.push_back(f.name);
        return out;
    }();
    return names;
}

const char* kNow = "01/02/2024 PM 03:04:05";

struct Server {
    std::unique_ptr<platform::BackendClient> client;
    std::string inDate;
    UserData::TableSizes sizes;
    Server() {
        engine::DeviceStore::ResetInMemory();
        platform::BackendOptions o;
        o.databasePath = FuzzScratch::File("backend.sqlite3");
        client = std::make_unique<platform::BackendClient>(o);
        if (!client->Initialize(true).IsSuccess()) std::abort();
        if (!client->AuthorizeFederation("pfuzz.00112233445566778899aabbccddeeff", "platform", "")
                 .IsSuccess())
            std::abort();
        platform::BackendResult r = client->Insert("User", {});
        if (!r.IsSuccess()) std::abort();
        inDate = r.GetJson()["inDate"].get<std::string>();
        sizes = UserData::TableSizes::Of(*DesignTables::Load(DesignTables::DefaultDirectory()));
    }
};

Server& TheServer() {
    static Server server;
    return server;
}

bool SameValue(const platform::BackendParams::Value& a, const platform::BackendParams::Value& b) {
    if (a.index() != b.index()) return false;
    if (auto* d = std::get_if<double>(&a)) return std::memcmp(d, &std::get<double>(b), sizeof(double)) == 0;
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetQuiet(true);
    (void)TheServer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::json row = nlohmann::json::parse(data, data + size, nullptr, false);
    if (row.is_discarded()) return 0;
    UserDataTable raw;
    std::string inDate, error;
    if (!raw.ReadServerRow(row, inDate, error)) return 0;
    Server& server = TheServer();
    UserData first;
    if (!first.CopyFromRaw(raw, server.sizes, kNow, error)) return 0;

    platform::BackendParams saved = first.BuildServerUpdate(AllFields());
    platform::BackendResult written = server.client->Update("User", server.inDate, saved);
    if (!written.IsSuccess()) {
        if (written.IsRetryable()) std::abort();  // the storage itself failed: not the row's doing
        return 0;                                 // refused: allowed
    }
    platform::BackendResult read = server.client->GetMyData("User", {}, 1);
    if (!read.IsSuccess()) std::abort();
    UserDataTable back;
    if (!back.ReadServerRow(read.GetJson()["rows"][0], inDate, error)) std::abort();
    UserData second;
    if (!second.CopyFromRaw(back, server.sizes, kNow, error)) std::abort();
    platform::BackendParams again = second.BuildServerUpdate(AllFields());

    if (again.size() != saved.size()) std::abort();
    for (size_t i = 0; i < saved.size(); ++i) {
        const auto& a = saved.entries()[i];
        const auto& b = again.entries()[i];
        if (a.column != b.column) std::abort();
        if (a.column == "SaveCount") {
            // One more, or held at the largest value.
            int64_t expected =
                std::min<int64_t>(std::get<int64_t>(a.value) + 1, std::numeric_limits<int>::max());
            if (std::get<int64_t>(b.value) != expected) std::abort();
        } else if (!SameValue(a.value, b.value)) {
            std::abort();
        }
    }
    return 0;
}
