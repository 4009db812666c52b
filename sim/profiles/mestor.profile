# The Mestor radio tester as the simulated bus serves it in demos.
# Commands of the program carry the instrument state number first ("0;");
# the patterns accept it with "(?:\d+;)?". Each family of test items keeps
# its commands in a file of its own, included at the end.
name Mestor
# The answer to a query that is followed by more commands is never read.
unread drop
# On the GPIB bus it requests service as soon as a reply is ready.
service-request

include mestor-init.profile

when (?:\d+;)?\*OPC\?
  reply 1
when (?:\d+;)?\*(RST|CLS|WAI)

# The signalling state the tester reports: SBY no connection, CONN a call,
# TEST the DUT in test mode. The link-control items change it.
value SIGN_STATE SBY
when (?:\d+;)?SIGN:STAT\?
  reply ${SIGN_STATE}

include mestor-ber.profile

include ../../items/link/LinkEstablish/LinkEstablish.profile
include ../../items/link/LinkTeardown/LinkTeardown.profile
include ../../items/link/ProfileModes/ProfileModes.profile
include mestor-submode.profile
include ../../items/audio/LoopbackVoice/LoopbackVoice.profile
include ../../items/br/OutputLevel/OutputLevel.profile
include ../../items/br/LevelStepping/LevelStepping.profile
include ../../items/br/OccupiedWidth/OccupiedWidth.profile
include ../../items/br/CarrierWander/CarrierWander.profile
include ../../items/br/BandEdges/BandEdges.profile
include ../../items/br/NeighbourLeak/NeighbourLeak.profile
include ../../items/combined/Highrate/Highrate.profile
include ../../items/combined/Basicsuite/Basicsuite.profile
include ../../items/br/JammerResilience/JammerResilience.profile
include ../../items/br/MixproductResilience/MixproductResilience.profile
include ../../items/br/BitErrorCheck/BitErrorCheck.profile
include ../../items/br/BitErrorHunt/BitErrorHunt.profile
include ../../items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracy.profile
include ../../items/edr/HighratePhaseCoding/HighratePhaseCoding.profile
include ../../items/edr/HighrateThreshold/HighrateThreshold.profile
include ../../items/lowenergy/LowLinkEstablish/LowLinkEstablish.profile
include ../../items/lowenergy/LowOutputLevel/LowOutputLevel.profile
include ../../items/lowenergy/LowThreshold/LowThreshold.profile
include ../../items/lowenergy/LowSoundness/LowSoundness.profile
include ../../items/lowenergy/LowChannelLeakage/LowChannelLeakage.profile
include ../../items/lowenergy/LowCarrierWander/LowCarrierWander.profile
include ../../items/lowenergy/LowDeviation/LowDeviation.profile
include ../../items/audio/SoundHarmonics/SoundHarmonics.profile
include ../../items/audio/SoundCheck/SoundCheck.profile
include ../../items/utility/Wrapup/Wrapup.profile
include ../../items/edr/HighrateLevelRatio/HighrateLevelRatio.profile
include ../../items/combined/Lowsuite/Lowsuite.profile
include ../../items/edr/HighrateInterferer/HighrateInterferer.profile
