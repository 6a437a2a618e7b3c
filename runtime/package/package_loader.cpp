#include "runtime/package/package_loader.h"

#include "runtime/package/derived_flags.h"
#include "runtime/package/error_context.h"
#include "runtime/package/json_document.h"
#include "runtime/package/json_node.h"
#include "runtime/package/package_checks.h"
#include "runtime/package/package_file.h"
#include "runtime/package/parse_forms.h"

namespace runtime {

namespace {

void checkWhole(const LevelPackage& package, KindReadings& kinds) {
    checkStore(package);
    checkScenes(package);
    PackageIndex index(package);
    checkNavigation(index);
    checkPlacement(index);
    checkInterface(index);
    const std::vector<KindReference> usedUp = checkKinds(index, kinds);
    checkSceneSteps(index);
    checkItemRules(index, usedUp);
}

}  // namespace

LoadResult loadPackageText(std::string_view text, std::string fileName, const KindCatalog& kinds,
                           PictureResolver* pictures) {
    JsonDocument document;
    try {
        document = parseDocument(text);
        if (pictures) pictures->resolve(document);
        LevelPackage package = parsePackage(JsonNode(document.root(), ""));
        // The interface template names its pictures as a package would.
        if (pictures)
            for (InterfaceObject& object : package.interfaceObjects)
                pictures->resolve(object.element, object.path);
        KindReadings readings(kinds);
        if (package.format >= 2) declareDerivedFlags(package, readings);
        checkWhole(package, readings);
        return package;
    } catch (const PackageProblem& problem) {
        return PackageError{std::move(fileName), problem.path(),
                            withSceneContext(problem.problem(), document.root(), problem.path())};
    } catch (const std::exception& error) {
        // A fault outside the checks (memory, a kind validator that throws) still comes
        // back as a message instead of ending the game.
        return PackageError{std::move(fileName), "",
                            std::string("cannot be loaded: ") + error.what()};
    }
}

LoadResult loadPackageFile(const std::filesystem::path& path, const KindCatalog& kinds,
                           PictureChecks& pictures) {
    auto text = readPackageFile(path);
    if (const auto* problem = std::get_if<FileProblem>(&text)) {
        return PackageError{path.string(), "", problem->problem};
    }
    PictureResolver resolver(artFoldersFor(path), pictures);
    return loadPackageText(std::get<std::string>(text), path.string(), kinds, &resolver);
}

LoadResult loadPackageFile(const std::filesystem::path& path, const KindCatalog& kinds) {
    // No later load asks what changed, and ending a watch costs the kernel a pause.
    PictureChecks pictures(FolderWatch::Use::None);
    return loadPackageFile(path, kinds, pictures);
}

}  // namespace runtime
