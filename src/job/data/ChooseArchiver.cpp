#include "job/data/ChooseArchiver.h"

#include "job/data/DataFileNames.h"
#include "job/files/FileExists.h"

namespace {

ArchiverSource Refusal(ArchiverFit fit) {
    switch (fit) {
        case ArchiverFit::Only32Bit: return ArchiverSource::Only32Bit;
        case ArchiverFit::TooOld: return ArchiverSource::TooOld;
        case ArchiverFit::NotAProgram: return ArchiverSource::NotAProgram;
        case ArchiverFit::Fits:
        case ArchiverFit::Missing: break;
    }
    return ArchiverSource::NotFound;
}

}  // namespace

ChosenArchiver ChooseArchiver(const WideText& dataDir, bool carriesArchiver, InstalledArchiversCall installed) {
    const WideText own = dataDir + WideText{kArchiverFileName};
    if (FileExists(own)) return {own, ArchiverSource::DataFolder};
    if (carriesArchiver) return {{}, ArchiverSource::Missing};
    ArchiverSource refused = ArchiverSource::NotFound;
    for (const WideText& path : installed()) {
        const ArchiverFit fit = CheckArchiver(path);
        if (fit == ArchiverFit::Fits) return {path, ArchiverSource::Installed};
        if (refused == ArchiverSource::NotFound) refused = Refusal(fit);
    }
    return {{}, refused};
}
