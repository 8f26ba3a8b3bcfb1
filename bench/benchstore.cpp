#include "benchstore.h"

#include "files/filewriter.h"
#include "store/exerciserecord.h"

namespace quorvel::bench {

bool WriteGeneratedStore(const std::string &path, std::size_t count)
{
    std::string bytes;
    bytes.reserve(count * ExerciseRecordSize);
    for (std::size_t n = 1; n <= count; ++n) {
        ExerciseRecord record;
        record.code = static_cast<std::uint16_t>(n);
        record.constraintList = "x>=0,y>=0,x+y<=" + std::to_string(n % 97 + 3) + ",2x+y<=" + std::to_string(n % 13 + 9) + ",";
        record.objective = {3, static_cast<double>(n % 7 + 1)};
        record.title = "Exercise " + std::to_string(n);
        bytes += EncodeExerciseRecord(record);
    }
    std::string reason;
    return WriteWholeFile(path, bytes, false, reason);
}

} // namespace quorvel::bench
