add_dependencies(${name} fake_bot)
