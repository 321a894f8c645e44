/*
 * Fills a new table set from one JSON file per table and checks it before handing it out as const;
 * an exception from either step leaves the caller without tables.
 */
#include "core/DesignTables.h"

#include "core/DesignTableChecker.h"
#include "core/DesignTableReader.h"
#include "engine/util/Paths.h"

std::shared_ptr<const DesignTables> DesignTables::Load(const std::filesystem::path& directory,
                                                       const DesignLimits& limits) {
    auto tables = std::make_shared<DesignTables>();
    tables->VisitTables([&](const char* name, auto& table) {
        DesignTableReader::Read(directory / (std::string(name) + ".json"), table);
    });
    // Runs after the whole walk because it compares tables with each other.
    DesignTableChecker::Check(*tables, limits);
    return tables;
}

std::filesystem::path DesignTables::DefaultDirectory() {
    return std::filesystem::path(engine::Paths::DataDir()) / "tables";
}
