#pragma once

// The fake backend's names, unqualified, for the test files that drive it.
#include "fake_backend.h"

using bf::fake::FakeAccounts;
using bf::fake::FakeBackend;
using bf::fake::Fault;
using bf::fake::RouteScript;
namespace routes = bf::fake::routes;
