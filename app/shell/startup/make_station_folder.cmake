# Makes the station folder STATION afresh from the start-up folder BIN: the
# program, every module built there but the simulated GPIB drivers, the
# sample's pictures and sequences (FILES) and its settings (SETTINGS, with
# demo mode on), as they were made, not as a run there left them.
#
#     cmake -DBIN=<folder> -DSTATION=<folder> -DSETTINGS=<Telvano.ini> -DFILES=<files> -P make_station_folder.cmake
file(REMOVE_RECURSE ${STATION})
file(MAKE_DIRECTORY ${STATION})
file(GLOB modules ${BIN}/*.so)
list(FILTER modules EXCLUDE REGEX "/libsim[^/]*\\.so$")
file(COPY ${BIN}/telvano ${modules} ${FILES} ${SETTINGS} DESTINATION ${STATION})
message(STATUS "Station folder: ${STATION}")
