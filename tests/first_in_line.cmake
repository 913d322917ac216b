# Read by CTest after the discovered tests (TEST_INCLUDE_FILES). CTest starts the costliest tests first, learning the
# costs from each run; on the first run after a fresh build it has none and would start these seconds-long tests in
# the order they were declared, last, so that the suite waited on them alone. Their costs are rough seconds.
set_tests_properties(e2e_window.WindowRuntimeTest.WalksFromTheMainMenuThroughALevel PROPERTIES COST 9)
set_tests_properties(PlannedDriverTest.ReportsABayItCannotReach PROPERTIES COST 6)
set_tests_properties(e2e_window.ScenePicturesLevel.AParkingLevelShowsThePlayersCarUnderAGradedSky PROPERTIES COST 3)
